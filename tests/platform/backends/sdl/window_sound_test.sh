#!/usr/bin/env bash
# The music script in the window, its sound through the mixer on SDL's
# dummy device (it plays at the real rate, into nothing): the mixer's own
# channels and music are what `expect voices` counts there.
# Skipped (77) where xvfb-run is not installed.
# Usage: window_sound_test.sh TRELM CONTENT SCRIPT WORK [OPTION...]
set -euo pipefail
trelm=$1 content=$2 script=$3 work=$4
shift 4
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1000x1600x24" \
  "$trelm" --content "$content" --local-documents --data-dir "$work/data" --script "$script" "$@"
if grep -E '\[error\].*sound' "$work/data/logs/trelm.log"; then exit 1; fi
echo "the music script held in the window"
