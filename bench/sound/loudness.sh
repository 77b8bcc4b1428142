#!/usr/bin/env bash
# The loudness of every sound file as broadcasters measure it: integrated
# loudness (LUFS), loudness range, sample and true peak (dBFS), with
# ffmpeg's EBU R128 meter, and the length. A table for README's "Sound":
# the effects are made at -16 LUFS, the music at -23 LUFS; a sample peak
# at 0 dBFS would be a clipped file. Installs ffmpeg when missing.
# Usage: bench/sound/loudness.sh [FOLDER]   (default content/sounds)
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=${1:-content/sounds}

if ! command -v ffmpeg >/dev/null; then
  sudo=(); [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  for attempt in 1 2 3 4 5; do  # another job may hold the apt lock
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends ffmpeg >/dev/null && break
    sleep 10
  done
fi

echo "| file | length | integrated | range | sample peak | true peak |"
echo "|---|---|---|---|---|---|"
clipped=0
for file in "$folder"/*.ogg; do
  summary=$(ffmpeg -hide_banner -nostats -i "$file" -af ebur128=peak=sample+true -f null - 2>&1 | sed -n '/Summary:/,$p')
  integrated=$(awk '/ I:/ {print $2}' <<<"$summary")
  range=$(awk '/ LRA:/ {print $2}' <<<"$summary")
  sample=$(awk '/Sample peak:/ {getline; print $2}' <<<"$summary")
  true=$(awk '/True peak:/ {getline; print $2}' <<<"$summary")
  length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
  printf '| `%s` | %.2f s | %s LUFS | %s LU | %s dBFS | %s dBFS |\n' "$(basename "$file")" "$length" "$integrated" "$range" "$sample" "$true"
  awk -v p="$sample" 'BEGIN { exit !(p >= 0) }' && clipped=$((clipped + 1))
done
[[ $clipped -eq 0 ]] || { echo "$clipped file(s) reach full scale: clipped" >&2; exit 1; }
