#!/usr/bin/env bash
# The game window under a virtual X display, at a tall, a square and a wide
# size, and at sizes past a large phone's, where the window draws its game's
# area smaller and stretches it: it opens at the size asked for, the
# layout's opposite corners take taps, a screenshot of what it shows is the
# window's size, and it closes.
# Skipped (77) where xvfb-run is not installed.
set -euo pipefail
trelm=$1 fixtures=$2 work=$3
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
for size in 320x692 300x900 600x600 900x400 2160x3840 3840x2160; do
  printf 'frames 3\ntap bottom_left\ntap top_right\nscreenshot %s/window-%s.png\n' "$work" "$size" >"$work/script.trelm"
  timeout 30 xvfb-run -a -s "-screen 0 1000x1000x24" \
    "$trelm" --content "$fixtures" --scene corners --screen "$size" --data-dir "$work/data" --script "$work/script.trelm"
  # The PNG's header holds its width and height: the window's size.
  want=$(printf '%08x%08x' "${size%x*}" "${size#*x}")
  got=$(od -An -tx1 -j16 -N8 "$work/window-$size.png" | tr -d ' \n')
  [[ $got == "$want" ]] || { echo "the screenshot at $size is not the window's size: $got"; exit 1; }
  echo "window screenshot: $work/window-$size.png"
done
