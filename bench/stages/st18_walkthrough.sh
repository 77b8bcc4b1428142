#!/usr/bin/env bash
# Stage 5's walkthrough (tests/stages/scripts/st18_walkthrough.trelm, from
# the title through stage select, the stage, the all-clear screen and home,
# twice) measured as stage 1's is: wall time and peak resident memory.
#   bench/stages/st18_walkthrough.sh [RUNS]
cd "$(dirname "$0")/../.."
WALKTHROUGH=tests/stages/scripts/st18_walkthrough.trelm exec bench/stages/st11_walkthrough.sh "$@"
