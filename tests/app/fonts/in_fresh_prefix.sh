#!/usr/bin/env bash
# Runs a test program in a Wine prefix made for this run alone, as a user's first start makes
# one after the set-up: what the program finds there comes from the machine's packages and the
# project's own prefix set-up, nothing from earlier runs. The prefix goes when the run ends.
# Usage: in_fresh_prefix.sh PARENT_FOLDER PROGRAM [ARGUMENTS...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
parent=$1
program=$2
shift 2
mkdir -p "$parent"
build=$(mktemp -d "$parent/fresh-prefix.XXXXXX")
# The display of the calling session, when there is one.
WINE_SESSION_KEEP_DISPLAY=1
. "$top/scripts/wine-session.sh" >/dev/null
trap 'wine_session_stop; rm -rf "$build"' EXIT
"$top/scripts/wine-exec.sh" "$program" "$@"
