#!/usr/bin/env bash
# The long fuzz round: builds with the address and undefined-behaviour sanitizers and runs every fuzz
# test with the counts the project asks for (LUMARO_FUZZ_KEYS keys per field kind, 100000 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LUMARO_FUZZ_BUILD_DIR:-build-asan}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_SANITIZE=ON -DLUMARO_BENCH=OFF
cmake --build "$build" -j4 --target test_textbox
export QT_QPA_PLATFORM=offscreen
export LUMARO_FUZZ_KEYS=${LUMARO_FUZZ_KEYS:-100000}
"$build/tests/test_textbox" --gtest_filter='*Fuzz*'
