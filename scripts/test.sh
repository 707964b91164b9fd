#!/usr/bin/env bash
# Sets up the machine, builds everything for 32-bit Windows and runs every test under Wine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$top/build}"

bash "$top/scripts/setup.sh"

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DPROJECT_BUILD_TESTS=ON
cmake --build "$build" -j "$(nproc)"

. "$top/scripts/wine-session.sh"
cd "$build"
ctest --output-on-failure --timeout 1200 "$@"
