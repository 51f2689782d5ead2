#!/usr/bin/env bash
# Checks that includes point down the layers, and that only platform/ sees the system's libraries.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
system_libraries='SDL|GL|EGL|KHR|AL/|al[a-z]*\.h|sqlite3|curl/'

includes_in() {
  [ ! -d "$1" ] || grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include' "$1" || true
}

refuse() {
  [ -n "$2" ] || return 0
  printf '%s:\n%s\n' "$1" "$2" >&2
  status=1
}

# Usage: layer FOLDER PATTERN, where the pattern matches the beginnings of the paths that it may include.
layer() {
  local own
  own=$(includes_in "$1" | grep -E '"|<(app|benchmarks|engine|framework|game|platform|tests|tools|util)/' || true)
  refuse "$1/ may include only $2" "$(grep -vE "include\s*\"($2)" <<<"$own" || true)"
  refuse "$1/ must include by the path from the root" "$(grep -F '../' <<<"$own" || true)"
}

layer engine 'engine/'
layer framework 'framework/|engine/'
layer game 'game/|framework/|engine/'
layer util 'util/|engine/|framework/core/app\.h'
layer platform 'platform/|engine/|framework/sdk/'

for folder in app benchmarks engine framework game tools util; do
  refuse "only platform/ may see SDL, GL, OpenAL, SQLite and curl" \
    "$(includes_in "$folder" | grep -E "include\s*[<\"]($system_libraries)" || true)"
done
exit $status
