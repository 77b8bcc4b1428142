#!/usr/bin/env bash
# The game window's terminal shows only warnings and errors: no
# information line, and nothing the window or sound libraries print of
# their own (a machine without a sound card gets one warning). Every line
# is in the run's log file. Skipped (77) where xvfb-run is not installed.
set -euo pipefail
trelm=$1 fixtures=$2 work=$3
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
printf 'frames 3\n' >"$work/script.trelm"
timeout 30 xvfb-run -a -s "-screen 0 800x1000x24" \
  "$trelm" --content "$fixtures" --scene room --screen 320x692 --data-dir "$work/data" \
  --script "$work/script.trelm" 2>"$work/terminal.txt"
if grep -v -E '^\[(warning|error)\] ' "$work/terminal.txt"; then
  echo "the terminal showed more than warnings and errors (above)"
  exit 1
fi
[[ -s $work/data/logs/trelm.log ]] || { echo "the run wrote no log file"; exit 1; }
echo "terminal: $(wc -l <"$work/terminal.txt") lines, all warnings or errors"
