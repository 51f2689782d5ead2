#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS]. Builds the fuzz targets with clang, under AddressSanitizer and UndefinedBehaviorSanitizer.
# Without SECONDS each target runs briefly over the seed corpus in tests/fuzz/corpus, as CI does; with it, each runs
# that long, all at once, growing a working corpus in build-fuzz/corpus. A fault stops its target and leaves the
# input that makes it in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(saved_record profile remote_config)
scripts/packages.sh
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/-fuzz}"
mkdir -p build-fuzz/findings

if [ $# -eq 0 ]; then
  # What the run finds goes to a folder of its own: the seed corpus stays as it is in the repository.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for target in "${targets[@]}"; do
    mkdir "$scratch/$target"
    "build-fuzz/$target-fuzz" -runs=3000 -seed=1 -max_len=4096 -artifact_prefix=build-fuzz/findings/ \
      "$scratch/$target" "tests/fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 ||
      { tail -n 30 "$scratch/$target.log"; exit 1; }
    echo "$target: $(grep -E '^Done' "$scratch/$target.log")"
  done
  exit 0
fi

pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  "build-fuzz/$target-fuzz" -max_total_time="$1" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/ "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" \
    >"build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for k in "${!targets[@]}"; do
  wait "${pids[$k]}" || status=1
  echo "== ${targets[$k]}"
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)' \
    "build-fuzz/${targets[$k]}.log" || true
  grep -E '^#[0-9]+' "build-fuzz/${targets[$k]}.log" | tail -n 1
done
exit $status
