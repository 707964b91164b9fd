#!/usr/bin/env bash
# Runs a Windows program under the project's 32-bit Wine prefix, in code page 936.
set -eu
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$top/build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LANG=zh_CN.UTF-8
# Wine takes the ANSI code page from LC_CTYPE: LANG alone gives 1252 where the C library has no
# zh_CN locale. Passed through env so that this shell does not try to switch to it itself.
exec env LC_ALL=zh_CN.UTF-8 wine "$@"
