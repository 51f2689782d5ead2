#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs what is missing, configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
