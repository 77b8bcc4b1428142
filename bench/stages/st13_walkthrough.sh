#!/usr/bin/env bash
# Stage 3's walkthrough (tests/stages/scripts/st13_walkthrough.trelm, from
# the title through stage select to the clear and back), measured as stage
# 1's is: bench/stages/st13_walkthrough.sh [RUNS] (WINDOW=1 as there).
WALKTHROUGH=tests/stages/scripts/st13_walkthrough.trelm exec "$(dirname "$0")/st11_walkthrough.sh" "$@"
