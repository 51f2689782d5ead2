#!/usr/bin/env bash
# Runs clang-tidy over the given source files, or over all of them. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
  mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp')
  set -- "${sources[@]}"
fi
printf '%s\0' "$@" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p build --quiet 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
