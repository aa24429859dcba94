#!/usr/bin/env bash
# The long round of the fuzz tests: builds with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs every *Fuzz* test with the long counts: LUMARO_FUZZ_ITERATIONS evaluations
# (default one million) and LUMARO_FUZZ_KEYS keys per text box field kind (default 100000).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LUMARO_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_SANITIZE=ON -DLUMARO_BENCH=OFF
cmake --build "$build" -j"${LUMARO_JOBS:-4}"
export QT_QPA_PLATFORM=offscreen
export LUMARO_FUZZ_ITERATIONS=${LUMARO_FUZZ_ITERATIONS:-1000000}
export LUMARO_FUZZ_KEYS=${LUMARO_FUZZ_KEYS:-100000}
cd "$build"
exec ctest --output-on-failure -R 'Fuzz' --timeout 3600
