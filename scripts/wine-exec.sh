#!/usr/bin/env bash
# Runs a Windows program under the project's 32-bit Wine prefix, in code page 936.
set -eu
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$top/build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LANG=zh_CN.UTF-8
# Without a glibc locale for it, Wine takes the code page from LC_ALL only (LANG alone gives 1252);
# set for Wine alone, so that this shell does not complain about the missing locale.
exec env LC_ALL=zh_CN.UTF-8 wine "$@"
