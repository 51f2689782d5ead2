#!/usr/bin/env bash
# Retakes the README's pictures from the real game, played by tablehop-drive's built-in player from a new save: each
# cafe once it is finished, the player's office panel, the world map at the end and a few seconds of play in the first
# cafe as an animated PNG. Usage: tools/retake_pictures.sh [FOLDER], by default docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
mkdir -p "$out"

scripts/build.sh release tablehop-drive >/dev/null
for tool in jq apngasm; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/packages.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=540x960
log="$work/drive.log"

# Starts the game on a save folder; `ask` then sends one command and leaves its answer in $answer.
start() {
  coproc DRIVE { build/tablehop-drive --data-dir "$1" --fps 24 --size "$2" 2>>"$log"; }
}
ask() {
  printf '%s\n' "$1" >&"${DRIVE[1]}"
  IFS= read -r answer <&"${DRIVE[0]}" || { echo "the game stopped at: $1 (see below)" >&2; tail -5 "$log" >&2; exit 1; }
}
# As `ask`, but stops the script when the answer is not ok.
must() {
  ask "$1"
  jq -e .ok <<<"$answer" >/dev/null || { echo "$1: $answer" >&2; exit 1; }
}
stop() {
  printf 'quit\n' >&"${DRIVE[1]}"
  wait "$DRIVE_PID"
}
shot() {
  must "draw on"
  must "wait ${2:-1.5}"
  must "shot $1"
  must "draw off"
  echo "took $1"
}
stage() {
  ask state
  jq .stage <<<"$answer"
}

# A few seconds of play, halfway through the first cafe, from a copy of that save.
save="$work/save"
start "$save" "$size"
must ready
must "play purchases=12"
stop
cp -r "$save" "$work/moving"
start "$work/moving" 360x640
must ready
must "draw on"
must "wait 1"
mkdir "$work/frames"
for frame in $(seq 100 147); do
  # Not ok: the player stops at the limit, as asked.
  ask "play stage limit=0.125"
  must "shot $work/frames/$frame.png"
done
stop
apngasm "$out/play.png" "$work"/frames/*.png 1 8 >/dev/null
echo "took $out/play.png"

start "$save" "$size"
must ready
cafes=(star_ducks pumpkin_donut ma_cafe blue_cup)
for index in "${!cafes[@]}"; do
  # The built-in player goes on to the next cafe by the map, and plays there a while.
  while [ "$(stage)" -lt "$index" ]; do
    ask "play all limit=20"
  done
  must "play stage"
  # Seen from the middle of its stations.
  must "find Node"
  read -r x z < <(jq -r '[.objects[] | select(.active) | .position] | "\(map(.[0]) | add / length) \(map(.[2]) | add / length)"' <<<"$answer")
  ask "walk $x $z"
  shot "$out/${cafes[$index]}.png" 2

  if [ "$index" -eq 0 ]; then
    # The player's office: walk onto its pad from a step towards the middle of the floor.
    must "find PlayerUpgradeArea"
    read -r x z < <(jq -r '[.objects[] | select(.active)][0].position | "\(.[0]) \(.[2])"' <<<"$answer")
    ask "walk $(jq -n "$x * 0.6") $(jq -n "$z * 0.6")"
    must "walk $x $z"
    shot "$out/office_panel.png"
  fi
done

# The world map, with every cafe open.
must "find Button"
read -r x y < <(jq -r '.objects[] | select(.path | endswith("/MapButton")) | .rect | "\(.[0] + .[2] / 2) \(.[1] + .[3] / 2)"' <<<"$answer")
must "tap $x $y"
shot "$out/world_map.png" 3
stop
