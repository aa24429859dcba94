#!/usr/bin/env bash
# Builds and runs every benchmark program of bench/ (never part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${LUMARO_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMARO_TESTS=OFF -DLUMARO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
found=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done
[ "$found" = 1 ] || echo "bench: no benchmark programs yet"
