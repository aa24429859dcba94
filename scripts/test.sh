#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; the exit code is CTest's.
#   scripts/test.sh              the normal build (RelWithDebInfo) in build/
#   scripts/test.sh --sanitize   a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in
#                                build-asan/; any sanitizer report ends the test program and fails it
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done
bash scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "$sanitize" = 1 ]; then
  build=${LUMARO_BUILD_DIR:-build-asan}
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMARO_SANITIZE=ON "${launcher[@]}"
  # intercept_tls_get_addr=0: with Debian 12's compilers the leak checker's own record of the
  # thread-local blocks of libraries loaded at run time (Qt's plugins) can hold an entry that points
  # at no block, and its scan at exit then crashes ("Tracer caught signal 11", "LeakSanitizer has
  # encountered a fatal error") however the program behaved, as seen after the viewer's picture
  # tests; those blocks are left out of the scan instead.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:intercept_tls_get_addr=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
else
  build=${LUMARO_BUILD_DIR:-build}
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build "$build" -j"$(nproc)"
cd "$build"
export QT_QPA_PLATFORM=offscreen
exec ctest --output-on-failure -j"$(nproc)"
