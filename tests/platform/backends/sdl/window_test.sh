#!/usr/bin/env bash
# The game window under a virtual X display: it opens at the size asked
# for, runs a script, writes a screenshot of what it shows and closes.
# Skipped (77) where xvfb-run is not installed.
set -euo pipefail
trelm=$1 fixtures=$2 work=$3
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
printf 'frames 3\nscreenshot %s/window.png\n' "$work" >"$work/script.trelm"
timeout 30 xvfb-run -a -s "-screen 0 800x1000x24" \
  "$trelm" --content "$fixtures" --scene drawing --screen 320x692 --data-dir "$work/data" --script "$work/script.trelm"
# The PNG's header holds its width and height: the window's size.
size=$(od -An -tx1 -j16 -N8 "$work/window.png" | tr -d ' \n')
[[ $size == "00000140000002b4" ]] || { echo "the screenshot is not 320 x 692: $size"; exit 1; }
echo "window screenshot: $work/window.png"
