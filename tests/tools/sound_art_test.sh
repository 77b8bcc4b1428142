#!/usr/bin/env bash
# The sound generator, run twice, writes the same bytes both times, and
# they are the files the game ships: content/sounds holds exactly what the
# generator makes from the source.
# Usage: sound_art_test.sh GENERATOR SOUNDS-FOLDER SCRATCH-FOLDER
set -euo pipefail
generator=$1 sounds=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/first" "$scratch/second"
"$generator" "$scratch/first" >/dev/null &
"$generator" "$scratch/second" >/dev/null &
wait -n && wait -n
count=0
for file in "$scratch"/first/*.ogg; do
  name=$(basename "$file")
  cmp -s "$file" "$scratch/second/$name" || { echo "$name differs between two runs of the generator"; exit 1; }
  cmp -s "$file" "$sounds/$name" || {
    echo "$sounds/$name is not what the generator writes: remake the sounds with trelm-sound-art $sounds"
    exit 1
  }
  count=$((count + 1))
done
for file in "$sounds"/*; do
  [[ -e "$scratch/first/$(basename "$file")" ]] || { echo "$file is not made by the generator"; exit 1; }
done
echo "$count files, the same in both runs and as shipped"
