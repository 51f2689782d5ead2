#!/usr/bin/env bash
# Usage: sanitized.sh. Builds the tests under AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
# Now and then the leak checker's own tracer, the thread that stops the process at its exit to scan it, dies by
# itself ("Tracer caught signal 11") after the test has passed; the run then reads as failed with no fault of ours
# shown. It dies so in the same tests each time on some machines. Only when every failure is of that kind are those
# tests checked for leaks another way: the same test of the release build runs under valgrind, which must find it
# passing with nothing definitely or indirectly lost. Any other failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh sanitize
log=build-sanitize/Testing/sanitized.log
mkdir -p "$(dirname "$log")"
if ctest --preset sanitize --parallel "$(nproc)" 2>&1 | tee "$log"; then
  exit 0
fi

# Each failed test's output stands between its "***Failed" line and the next line of the run's progress.
mapfile -t failed < <(grep -Eo 'Test +#[0-9]+: [^ ]+ \.+\*+[A-Za-z]' "$log" | sed -E 's/^Test +#[0-9]+: ([^ ]+) .*/\1/')
[ ${#failed[@]} -gt 0 ] || exit 1
for name in "${failed[@]}"; do
  if ! awk -v name="$name" '
      index($0, ": " name " ") && /\*\*\*/ { inside = 1; next }
      inside && (/^ +Start +[0-9]+:/ || /^[0-9]+\/[0-9]+ Test/) { exit }
      inside && /Tracer caught signal/ { found = 1 }
      END { exit !found }' "$log"; then
    echo "$name failed on its own account"
    exit 1
  fi
done
echo "Only the leak checker's tracer died (${failed[*]}): checking those for leaks under valgrind"
scripts/build.sh release
for name in "${failed[@]}"; do
  # A test's name in ctest may go on after a space with its parameter.
  pattern="^$(printf '%s' "$name" | sed 's/[][\\.*^$+?(){}|]/\\&/g')( |\$)"
  command=$(ctest --test-dir build -N -V -R "$pattern" | sed -n 's/^[0-9]*: Test command: //p')
  [ -n "$command" ] || { echo "$name is not in the release build"; exit 1; }
  report=build/Testing/valgrind-$$.log
  mkdir -p build/Testing
  eval "set -- $command"
  if ! LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true valgrind --leak-check=full --show-leak-kinds=definite,indirect \
    --log-file="$report" "$@"; then
    cat "$report"
    echo "$name failed under valgrind"
    exit 1
  fi
  if grep -Eq '(definitely|indirectly) lost: [1-9]' "$report"; then
    cat "$report"
    echo "$name leaks"
    exit 1
  fi
  grep -E 'definitely lost|indirectly lost' "$report"
done
