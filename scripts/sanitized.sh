#!/usr/bin/env bash
# Usage: sanitized.sh. Builds the tests under AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
# Now and then the leak checker's own tracer, the thread that stops the process at its exit to scan it, dies by
# itself ("Tracer caught signal 11") after the test has passed; the run then reads as failed with no fault of ours
# shown. Only when every failure is of that kind do those tests run once more; any other failure fails the run.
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
echo "Only the leak checker's tracer died (${failed[*]}): running those again"
ctest --preset sanitize --rerun-failed
