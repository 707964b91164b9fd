#!/usr/bin/env bash
# Installs everything the build, the tests and the program need on a Debian 12 machine (run as root).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps="$top/.deps"

packages=(
  cmake ninja-build dpkg-dev locales
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  googletest xvfb python3-xlwt imagemagick x11-utils
  fonts-wqy-microhei
  wine wine32:i386
)

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# A deb-src entry made from the machine's own Debian entry, so that source packages can be fetched.
ensure_deb_src() {
  local src=/etc/apt/sources.list.d/debian.sources dst=/etc/apt/sources.list.d/project-deb-src.sources
  [ -f "$dst" ] && return 1
  if [ -f "$src" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$src" | as_root tee "$dst" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | as_root tee /etc/apt/sources.list.d/project-deb-src.list >/dev/null
    as_root touch "$dst"
  fi
  return 0
}

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  as_root dpkg --add-architecture i386
  need_update=1
fi
ensure_deb_src && need_update=1

missing=$(missing_packages)
if [ -n "$missing" ] || [ ! -d "$deps/tinyxml" ]; then
  if [ "$need_update" = 1 ] || [ -n "$missing" ] || ! compgen -G '/var/lib/apt/lists/*Sources' >/dev/null; then
    as_root apt-get update -q
  fi
fi
if [ -n "$missing" ]; then
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends $missing
fi

# A C library locale for zh_CN.UTF-8: without it Wine cannot map non-ASCII file names under
# code page 936.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  grep -qx 'zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

# TinyXML 2.6.2 from Debian's source package, unpacked with Debian's patches applied.
if [ ! -f "$deps/tinyxml/tinyxml.h" ]; then
  rm -rf "$deps/tinyxml-src"
  mkdir -p "$deps/tinyxml-src"
  (cd "$deps/tinyxml-src" && apt-get source -q tinyxml >/dev/null)
  dir=$(find "$deps/tinyxml-src" -maxdepth 1 -mindepth 1 -type d -name 'tinyxml-*' | head -n 1)
  [ -n "$dir" ] && [ -f "$dir/tinyxml.h" ] || { echo "setup: tinyxml source not unpacked" >&2; exit 1; }
  rm -rf "$deps/tinyxml"
  mv "$dir" "$deps/tinyxml"
  rm -rf "$deps/tinyxml-src"
fi
echo "setup: ready"
