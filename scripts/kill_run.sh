#!/bin/bash
# Kills the game at random moments of play, again and again, through all the cafes: each next start must find the
# game as it was last saved, and at the end the game must still play through. Needs a release build.
#   scripts/kill_run.sh [KILLS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
TABLEHOP_KILLS="${1:-1000}" TABLEHOP_KILL_SEED="${2:-1}" \
    build/programs-tests --gtest_filter='HardStop.KilledAtAnyMoment*'
