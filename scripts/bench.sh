#!/usr/bin/env bash
# Builds the project and runs the engine benchmark under the same Wine set-up as the tests.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$top/build}"

bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DPROJECT_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target engine_bench

. "$top/scripts/wine-session.sh"
"$top/scripts/wine-exec.sh" "$build/tests/bench/engine_bench.exe"
