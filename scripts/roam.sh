#!/usr/bin/env bash
# Usage: roam.sh [SEEDS] [MINUTES] [BUILD]. Careless play on seeds 1 to SEEDS (20), MINUTES of game time each (120),
# with BUILD's tablehop-drive (build-sanitize, which scripts/build.sh sanitize makes), three at a time: random taps,
# drags, focus changes and visits to the world map. Then the built-in player must finish the cafe. One line per seed;
# the exit status is 1 if any logged an error or could not finish.
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=${1:-20}
minutes=${2:-120}
drive=${3:-build-sanitize}/tablehop-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one() {
  local seed=$1 folder="$work/$1" started=$SECONDS
  mkdir -p "$folder"
  printf 'ready\nroam %s %s\nplay stage limit=7200\nquit\n' $((minutes * 60)) "$seed" |
    "$drive" --data-dir "$folder/data" --seed "$seed" --fps 24 >"$folder/answers" 2>"$folder/errors" || true
  local roamed played
  roamed=$(sed -n 2p "$folder/answers")
  played=$(sed -n 3p "$folder/answers")
  local verdict=ok
  if [ "$(jq -r '.errors // "none"' <<<"$roamed")" != 0 ] || [ "$(jq -r '.ok' <<<"$played" 2>/dev/null)" != true ] ||
    [ "$(jq -r '.errors' <<<"$played" 2>/dev/null)" != 0 ]; then
    verdict=FAILED
  fi
  printf 'seed %2d: %s; %s moves, %s min on the clock (focus-off time too), %s errors; then the cafe at %s %% after %s min more, %s errors; %d s\n' \
    "$seed" "$verdict" "$(jq -r '.moves' <<<"$roamed")" "$(jq -r '(.time / 60 | floor)' <<<"$roamed")" \
    "$(jq -r '.errors' <<<"$roamed")" "$(jq -r '(.progress * 100 | round)' <<<"$played" 2>/dev/null)" \
    "$(jq -rn --argjson a "$roamed" --argjson b "$played" '($b.time - $a.time) / 60 | floor' 2>/dev/null)" \
    "$(jq -r '.errors' <<<"$played" 2>/dev/null)" $((SECONDS - started))
  if [ "$verdict" != ok ]; then
    grep -v '^play: ' "$folder/errors" | tail -n 20 | sed 's/^/    /'
    return 1
  fi
}
export -f one
export work minutes drive

seq 1 "$seeds" | xargs -P 3 -I{} bash -c 'one {}'
