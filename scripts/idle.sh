#!/usr/bin/env bash
# Usage: idle.sh [HOURS] [BUILD]. The built-in player finishes the first cafe, which then runs by itself with its staff
# for HOURS of game time (24), nobody collecting. One line an hour from BUILD's tablehop-drive (build): the money the
# piles took in that hour, the memory, the objects alive and the step times.
set -euo pipefail
cd "$(dirname "$0")/.."

hours=${1:-24}
drive=${2:-build}/tablehop-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  printf 'ready\nplay stage\nstats\n'
  for _ in $(seq "$hours"); do printf 'state\nwait 3600\nstats\n'; done
  printf 'quit\n'
} | "$drive" --data-dir "$work/data" --fps 24 2>/dev/null | {
  read -r _
  read -r played
  read -r _
  echo "cafe finished after $(jq -r '.time / 60 | floor' <<<"$played") min, $(jq -r '.workers' <<<"$played") staff"
  hour=0
  while read -r before && read -r after && read -r stats; do
    hour=$((hour + 1))
    jq -rn --argjson b "$before" --argjson a "$after" --argjson s "$stats" --arg h "$hour" '
      def sales(x): [x.sales[]] | add // 0;
      "hour \($h): took in \(sales($a) - sales($b)), errors \($a.errors), rss \($s.rssMiB) MiB, objects \($s.objects), "
      + "routines \($s.routines), tweens \($s.tweens), step median \($s.stepMicros.median) us, p99 \($s.stepMicros.p99) us"'
  done
}
