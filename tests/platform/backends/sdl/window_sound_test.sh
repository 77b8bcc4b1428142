#!/usr/bin/env bash
# The music script in the window, its sound through the mixer on SDL's
# dummy device (it plays at the real rate, into nothing): the mixer's own
# channels and music are what `expect voices` counts there. Then the same
# content with two files broken: each says so once, and a tone plays in
# its place (the music's looped, as one voice).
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

cp -r "$content" "$work/content"
echo "not a sound" >"$work/content/sounds/ok.ogg"
echo "OggS, but no more" >"$work/content/sounds/bgm.ogg"
cat >"$work/broken.trelm" <<'SCRIPT'
until scene title
wait 1.5
tap 自社広告閉じる
tap newgame
settle
expect sound ok
tap 透明_btn_slct_st_01
settle
tap 透明_bg_st01_new
frames 2
expect voices bgm 1
SCRIPT
SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1000x1600x24" \
  "$trelm" --content "$work/content" --local-documents --data-dir "$work/broken-data" --script "$work/broken.trelm"
for name in ok bgm; do
  count=$(grep -c "\[error\] sound file .*/sounds/$name.ogg could not be read: .*; a tone plays instead" "$work/broken-data/logs/trelm.log" || true)
  [[ $count == 1 ]] || { echo "the broken $name.ogg was reported $count times, not once"; exit 1; }
done
echo "broken files reported once each, tones in their place"
