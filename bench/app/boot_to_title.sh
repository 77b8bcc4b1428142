#!/usr/bin/env bash
# Real time from the game program's start to the title's first frame,
# against the local game server, with the real clock and the frame rate
# the boot sets. Each run starts a server of its own (tests/support/
# with-server). Prints, per run: the wall time of the whole run (server
# start included), the clock when the configuration arrived and when the
# title was loaded, and the frames between the two; then the medians.
# WINDOW=1 runs the game in its window under Xvfb, its sound on SDL's
# dummy device (the mixer opens and decodes the sounds as on a machine
# with a sound card).
#   bench/app/boot_to_title.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
cmake --preset release >/dev/null
cmake --build --preset release --target trelm trelm-server >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/script" <<'SCRIPT'
until log aid=10060<
print time
until scene title
print time
SCRIPT
game=(build/release/src/trelm --headless --real-time)
[[ ${WINDOW:-0} == 1 ]] && game=(env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1000x1600x24" build/release/src/trelm)
printf 'run\twall_ms\tconfig_s\ttitle_s\tframes_after_config\n'
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  out=$(tests/support/with-server build/release/server/trelm-server content "$tmp/run" -- \
        "${game[@]}" --script "$tmp/script" 2>/dev/null)
  end=$(date +%s%N)
  read -r _ config_s _ config_f < <(sed -n 1p <<<"$out")
  read -r _ title_s _ title_f < <(sed -n 2p <<<"$out")
  printf '%s\t%s\t%s\t%s\t%s\n' "$i" $(( (end - start) / 1000000 )) "$config_s" "$title_s" $(( title_f - config_f ))
done | tee "$tmp/runs"
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "median wall ms: $(cut -f2 "$tmp/runs" | median)  median title s: $(cut -f4 "$tmp/runs" | median)  median frames after config: $(cut -f5 "$tmp/runs" | median)"
