#!/usr/bin/env bash
# Runs every test program of a build once more as one process, its tests in a shuffled order, so that
# a test that leans on what an earlier one left behind (a setting, a printer list, a window) fails
# here even though it passes alone. The programs run side by side; the seed is printed, and
#   LUMARO_SEED=<seed> scripts/test-shuffled.sh
# replays the same orders. Expects a build made by scripts/test.sh (LUMARO_BUILD_DIR as there).
#
# Each program has LUMARO_SHUFFLE_TIMEOUT seconds (default 1200: a whole program runs many tests, where
# ctest gives each test 300 s) to finish; one that hangs is stopped (killed 30 s later if it does not
# stop) and reported as failed, "timed out", with its log, instead of stalling the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LUMARO_BUILD_DIR:-build}
seed=${LUMARO_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
limit=${LUMARO_SHUFFLE_TIMEOUT:-1200}
[[ "$limit" =~ ^[1-9][0-9]*$ ]] || { echo "LUMARO_SHUFFLE_TIMEOUT must be a whole number of seconds, not '$limit'" >&2; exit 2; }
build=$(cd "$build" && pwd)
programs=()
for file in "$build"/tests/test_*; do
  [ -f "$file" ] && [ -x "$file" ] && programs+=("$file")
done
[ "${#programs[@]}" -gt 0 ] || { echo "no test programs in $build/tests: build first (scripts/test.sh)" >&2; exit 2; }
echo "Every test program as one shuffled process, seed $seed (LUMARO_SEED=$seed $0 replays it), $limit s each"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
pids=()
for program in "${programs[@]}"; do
  name=$(basename "$program")
  # The seconds the program ran, written once it ends: a program killed after its grace ends with the
  # status of a kill, which only its running time tells from a crash of its own. What the shell says
  # of a killed program goes to its log too.
  ( cd "$build/tests" && start=$SECONDS && status=0 &&
      timeout --kill-after=30 "$limit" "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
        >"$logs/$name.log" 2>&1 || status=$?
    echo $((SECONDS - start)) >"$logs/$name.seconds"
    exit "$status" ) 2>>"$logs/$name.log" &
  pids+=("$!")
done
failed=0
for i in "${!programs[@]}"; do
  name=$(basename "${programs[$i]}")
  status=0
  wait "${pids[$i]}" || status=$?
  seconds=$(cat "$logs/$name.seconds" 2>/dev/null || echo 0)
  if [ "$status" -eq 0 ]; then
    echo "  $name: passed"
  elif [ "$status" -eq 124 ] || { [ "$status" -eq 137 ] && [ "$seconds" -ge "$limit" ]; }; then
    echo "  $name: FAILED, timed out after $limit s (seed $seed)"
    cat "$logs/$name.log"
    failed=1
  else
    echo "  $name: FAILED (seed $seed)"
    cat "$logs/$name.log"
    failed=1
  fi
done
exit "$failed"
