#!/usr/bin/env bash
# Builds everything and runs the tests. Any arguments go to ctest; try -R Tween.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
