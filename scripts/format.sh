#!/usr/bin/env bash
# Formats every source file in place, or with --check only says which ones need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
git ls-files --cached --others --exclude-standard -z -- '*.h' '*.cpp' | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
