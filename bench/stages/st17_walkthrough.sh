#!/usr/bin/env bash
# Stage 4's walkthrough (tests/stages/scripts/st17_walkthrough.trelm, from
# the title to stage select after the clear), measured as stage 1's is:
#   bench/stages/st17_walkthrough.sh [RUNS]     (WINDOW=1 adds a run in the window)
SCRIPT=tests/stages/scripts/st17_walkthrough.trelm exec "$(dirname "$0")/st11_walkthrough.sh" "$@"
