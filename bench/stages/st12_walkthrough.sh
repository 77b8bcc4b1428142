#!/usr/bin/env bash
# Stage 2's walkthrough (tests/stages/scripts/st12_walkthrough.trelm, from
# the title through stage select to the clear and back), measured as
# stage 1's is: wall time and peak resident memory, headless RUNS times.
#   bench/stages/st12_walkthrough.sh [RUNS]
cd "$(dirname "$0")/../.."
WALKTHROUGH=tests/stages/scripts/st12_walkthrough.trelm exec bench/stages/st11_walkthrough.sh "$@"
