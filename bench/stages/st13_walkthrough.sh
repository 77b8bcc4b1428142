#!/usr/bin/env bash
# Stage 3's walkthrough (tests/stages/scripts/st13_walkthrough.trelm, from
# the title through stage select to the clear and back), measured as
# stage 1's is: wall time and peak resident memory, headless RUNS times.
#   bench/stages/st13_walkthrough.sh [RUNS]
cd "$(dirname "$0")/../.."
WALKTHROUGH=tests/stages/scripts/st13_walkthrough.trelm exec bench/stages/st11_walkthrough.sh "$@"
