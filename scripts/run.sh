#!/usr/bin/env bash
# Builds the program and starts it under Wine with the project's prefix (in code page 936).
# With $DISPLAY set it runs on that display until the user closes it. Without one it runs on an
# Xvfb display of its own, leaves a screenshot of the dialog in build/screenshot.png and ends.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$top/build}"

bash "$top/scripts/setup.sh"

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DPROJECT_BUILD_TESTS=ON
cmake --build "$build" --target Dravolt

program="$build/app/Dravolt.exe"
if [ -n "${DISPLAY:-}" ]; then
  WINE_SESSION_KEEP_DISPLAY=1
fi
. "$top/scripts/wine-session.sh"

if [ "${WINE_SESSION_KEEP_DISPLAY:-0}" = 1 ]; then
  "$top/scripts/wine-exec.sh" "$program"
  exit 0
fi

"$top/scripts/wine-exec.sh" "$program" &
program_pid=$!
# The dialog is up once X knows a window named by its title; a program that ended or showed
# nothing is a failed run, not a screenshot of an empty display.
shown=0
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Quilberon"'; then shown=1; break; fi
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
if [ "$shown" != 1 ]; then
  echo "run: no dialog \"Quilberon\" appeared on display $DISPLAY" >&2
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  exit 1
fi
sleep 1  # its first paint
import -window root "$build/screenshot.png"
echo "run: the dialog ran on display $DISPLAY; its screenshot: $build/screenshot.png"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
