#!/usr/bin/env bash
# Stage 1's walkthrough (tests/stages/scripts/st11_walkthrough.trelm, from
# the title to stage select after the clear) against the local game server.
# Headless on the virtual clock, RUNS times: the process's wall time and
# peak resident memory. With WINDOW=1, once more in the game window (under
# Xvfb when there is no display) on the real clock: its peak resident
# memory over the stage's minutes of play (SCREEN=WxH sets the window's
# size; Xvfb's screen is 1080 x 1920).
#   bench/stages/st11_walkthrough.sh [RUNS]
# WALKTHROUGH=FILE plays another stage's walkthrough the same way.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-7}
cmake --preset release >/dev/null
cmake --build --preset release --target trelm trelm-server >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Prints the game's wall seconds and peak resident KiB; the script must hold.
game() {
  "$@" tests/support/with-server build/release/server/trelm-server content "$tmp/run" -- \
    /usr/bin/time -f '%e %M' -o "$tmp/time" build/release/src/trelm "${args[@]}" \
    --script "${WALKTHROUGH:-tests/stages/scripts/st11_walkthrough.trelm}" >"$tmp/out" 2>&1 || { cat "$tmp/out" >&2; exit 1; }
  cat "$tmp/time"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
args=(--headless)
printf 'run\twall_s\tpeak_rss_kib\n'
for i in $(seq "$runs"); do
  read -r wall rss < <(game)
  printf '%s\t%s\t%s\n' "$i" "$wall" "$rss"
done | tee "$tmp/runs"
echo "headless medians: $(cut -f2 "$tmp/runs" | median) s, $(cut -f3 "$tmp/runs" | median) KiB"
if [[ ${WINDOW:-0} == 1 ]]; then
  args=(${SCREEN:+--screen "$SCREEN"})
  wrap=()
  [[ -z ${DISPLAY:-} ]] && wrap=(xvfb-run -a -s "-screen 0 1080x1920x24")
  read -r wall rss < <(game "${wrap[@]}")
  echo "window: ${wall} s, peak ${rss} KiB"
fi
