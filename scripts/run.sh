#!/usr/bin/env bash
# Builds Lumaro (Release), creates the default data folder when it is missing, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${LUMARO_BUILD_DIR:-build-release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumaro lumaro-pictures

data="${XDG_DATA_HOME:-$HOME/.local/share}/Zandrivo"
bash scripts/make-data-folder.sh "$data" "$build/resources/lumaro-pictures"

exec "$build/app/lumaro" "$@"
