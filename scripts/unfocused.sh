#!/usr/bin/env bash
# Usage: unfocused.sh [SECONDS] [BUILD]. Opens the game from BUILD (build) on a virtual display, then a second game
# beside it that takes the focus, and tells how much of a core the first one used in SECONDS (10) with the focus and
# in SECONDS without it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-10}
game=${2:-build}/tablehop
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1

open() {
  "$game" --data-dir "$work/$1" >/dev/null 2>&1 &
  pids+=($!)
  local window
  window=$(xdotool search --sync --onlyvisible --pid $! --name '^Tablehop$' | head -1)
  xdotool windowmove "$window" "$2" 0 windowfocus --sync "$window"
}

# Clock ticks of user and system time.
used() { awk '{print $14 + $15}' "/proc/$1/stat"; }

share() {
  local before
  before=$(used "$1")
  sleep "$seconds"
  echo "$(($(used "$1") - before)) $(getconf CLK_TCK) $seconds" | awk '{printf "%.1f %% of a core\n", 100 * $1 / $2 / $3}'
}

open first 0
sleep 5
first=${pids[1]}
echo "with the focus: $(share "$first")"
open second 800
sleep 3
echo "without it: $(share "$first")"
