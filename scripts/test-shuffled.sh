#!/usr/bin/env bash
# Runs every test program of a build once more as one process, its tests in a shuffled order, so that
# a test that leans on what an earlier one left behind (a setting, a printer list, a window) fails
# here even though it passes alone. The programs run side by side; the seed is printed, and
#   LUMARO_SEED=<seed> scripts/test-shuffled.sh
# replays the same orders. Expects a build made by scripts/test.sh (LUMARO_BUILD_DIR as there).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LUMARO_BUILD_DIR:-build}
seed=${LUMARO_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
build=$(cd "$build" && pwd)
programs=()
for file in "$build"/tests/test_*; do
  [ -f "$file" ] && [ -x "$file" ] && programs+=("$file")
done
[ "${#programs[@]}" -gt 0 ] || { echo "no test programs in $build/tests: build first (scripts/test.sh)" >&2; exit 2; }
echo "Every test program as one shuffled process, seed $seed (LUMARO_SEED=$seed $0 replays it)"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
pids=()
for program in "${programs[@]}"; do
  ( cd "$build/tests" && "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
      >"$logs/$(basename "$program").log" 2>&1 ) &
  pids+=("$!")
done
failed=0
for i in "${!programs[@]}"; do
  name=$(basename "${programs[$i]}")
  if wait "${pids[$i]}"; then
    echo "  $name: passed"
  else
    echo "  $name: FAILED (seed $seed)"
    cat "$logs/$name.log"
    failed=1
  fi
done
exit "$failed"
