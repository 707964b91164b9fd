#!/usr/bin/env bash
# Builds the project and runs benchmarks or fuzz runs under the same Wine set-up as the tests.
# Usage: scripts/bench.sh [program ...]: the programs of tests/bench by name (default: every
# benchmark); fuzz runs are named the same way, e.g. scripts/bench.sh <name>_fuzz.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$top/build}"
default_programs=(engine_bench frame_bench dialog_bench)
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("${default_programs[@]}")

bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DPROJECT_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${programs[@]}"

. "$top/scripts/wine-session.sh"
for program in "${programs[@]}"; do
  echo "== $program"
  "$top/scripts/wine-exec.sh" "$build/tests/bench/$program.exe"
done
