#!/usr/bin/env bash
# Builds the game and starts it. Any arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release tablehop
exec "$root/build/tablehop" "$@"
