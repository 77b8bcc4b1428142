#!/usr/bin/env bash
# The game window's share of a core on a still title screen, then with the
# window hidden (unmapped, as a window manager does when it minimises it),
# and its resident memory meanwhile: the window under Xvfb (when there is no
# display), the server's documents served inside the program, the real
# clock at the game's rate. Each figure over SECONDS of CPU time read from
# /proc. SCREEN=WxH sets the window's size (Xvfb's screen is 1080 x 1920).
#   bench/app/idle_window.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
tools/deps bench/app/window-packages.txt
cmake --preset release >/dev/null
cmake --build --preset release --target trelm >/dev/null
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$seconds"
fi
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
printf 'until scene title\nwait 3600\n' >"$tmp/idle.trelm"
build/release/src/trelm --local-documents --data-dir "$tmp/data" ${SCREEN:+--screen "$SCREEN"} \
  --script "$tmp/idle.trelm" >"$tmp/out" 2>&1 &
pid=$!
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# The share of a core over the next SECONDS, in per cent.
share() {
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * d / t / s}'
}
rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
# Boot, then the title's fade of a second.
sleep 6
echo "still title: $(share) % of a core, resident $(rss) KiB"
window=$(xdotool search --sync --pid "$pid" | head -1)
xdotool windowunmap "$window"
sleep 1
echo "hidden: $(share) % of a core, resident $(rss) KiB"
xdotool windowmap "$window"
sleep 1
echo "shown again: $(share) % of a core, resident $(rss) KiB, peak $(awk '/VmHWM/ {print $2}' "/proc/$pid/status") KiB"
