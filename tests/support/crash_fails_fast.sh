#!/usr/bin/env bash
# Usage: crash_fails_fast.sh RUNNER PROGRAM. Passes when PROGRAM fails within 20 seconds.
start=$(date +%s)
timeout 60 "$1" "$2" >/dev/null 2>&1
rc=$?
elapsed=$(( $(date +%s) - start ))
echo "exit code $rc after ${elapsed}s"
[ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] && [ "$elapsed" -lt 20 ]
