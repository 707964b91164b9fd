# Sourced by the build-and-test and run scripts: makes the Wine prefix, starts Xvfb and a
# persistent wineserver, and stops both by their own process ids when the calling script exits.
# Needs: $top (the project folder) and $build (the build folder).
: "${top:?wine-session.sh needs $top}" "${build:?wine-session.sh needs $build}"

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wine_session_xvfb_pid=""
wine_session_volume=""
wine_session_small=""
wine_session_stop() {
  WINEPREFIX="$build/wineprefix" wineserver -k >/dev/null 2>&1 || true
  if [ -n "$wine_session_volume" ]; then
    rm -f "$WINEPREFIX/dosdevices/s:"
    rm -rf "$wine_session_volume"
  fi
  if [ -n "$wine_session_small" ]; then
    rm -f "$WINEPREFIX/dosdevices/t:"
    if [ -L "$build/tests/engine/tmp" ]; then rm -f "$build/tests/engine/tmp"; fi
    # Wine's processes may still be closing files on it for a moment after the server was told to end.
    for _ in $(seq 1 50); do umount "$wine_session_small" 2>/dev/null && break; sleep 0.1; done
    mountpoint -q "$wine_session_small" && umount -l "$wine_session_small" 2>/dev/null
    rmdir "$wine_session_small" 2>/dev/null || true
  fi
  if [ -n "$wine_session_xvfb_pid" ]; then
    kill "$wine_session_xvfb_pid" 2>/dev/null || true
    wait "$wine_session_xvfb_pid" 2>/dev/null || true
  fi
}
trap wine_session_stop EXIT

if [ "${WINE_SESSION_KEEP_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
  : # the caller's own display (the run script on a user's desktop)
else
  # A free display number of our own.
  n=91
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  wine_session_xvfb_pid=$!
  for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$n"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "-- making the Wine prefix"
  LANG=zh_CN.UTF-8 wineboot -i >/dev/null 2>&1
  # A crashing program ends at once instead of waiting in the crash dialog.
  LANG=zh_CN.UTF-8 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
fi
# No window manager runs on Xvfb: windows left to one make Wine wait 2 s for it on every hide.
if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  LANG=zh_CN.UTF-8 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
fi
# No debugger for a crash: killed by winedbg a crashing program sometimes exits with 0 (a crash
# would pass); without it, it always exits with its exception code. Wine still names the fault.
if ! grep -q '^"Debugger"=""' "$WINEPREFIX/system.reg" 2>/dev/null; then
  LANG=zh_CN.UTF-8 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d "" /f >/dev/null 2>&1
  wineserver -w
fi
wineserver -p >/dev/null 2>&1 || true
# Start Wine's own services now, detached from any pipe: started by the first test program they
# would inherit its output pipe and keep ctest waiting for its end.
LANG=zh_CN.UTF-8 wine cmd /c exit </dev/null >/dev/null 2>&1 || true

# Drive S: lies on another filesystem (memory) than the build folder: tests move files across volumes.
wine_session_volume=$(mktemp -d /dev/shm/tt-volume.XXXXXX)
ln -sfn "$wine_session_volume" "$WINEPREFIX/dosdevices/s:"

# Drive T: is a small volume of its own (a 4 MB tmpfs mounted for this session only) that tests
# fill to its last byte. The engine tests' work folder is its root, as it would lie on a user's
# full drive. Without the right to mount (not root), there is no drive T: and those tests fail.
wine_session_small=$(mktemp -d /tmp/tt-small.XXXXXX)
if mount -t tmpfs -o size=4m,mode=0777 tt-small "$wine_session_small" 2>/dev/null; then
  mkdir -p "$build/tests/engine"
  ln -sfn "$wine_session_small" "$WINEPREFIX/dosdevices/t:"
  if [ -d "$build/tests/engine/tmp" ] && [ ! -L "$build/tests/engine/tmp" ]; then rm -rf "$build/tests/engine/tmp"; fi
  ln -sfn "$wine_session_small" "$build/tests/engine/tmp"
else
  echo "wine-session.sh: could not mount the small volume for drive T:" >&2
  rmdir "$wine_session_small"
  wine_session_small=""
fi
