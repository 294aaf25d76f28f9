#!/usr/bin/env bash
# Builds the qrcodegen library (its C version), which encodes the set-up's
# link as a QR code, for the Windows (MinGW) or the browser (emscripten)
# build: a static library from Debian's source of the version that Linux's
# libqrcodegen-dev has, once, into
# ~/.cache/korvalis/qrcodegen-<platform>-<Debian version>-<key>, the key
# naming the compiler and this build. Prints that folder (include/qrcodegen,
# lib, share/qrcodegen/COPYING). scripts/windows.sh and scripts/web.sh call
# it after installing their packages (libqrcodegen-dev and dpkg-dev among
# them).
#   bash scripts/qrcodegen.sh windows|wasm
set -euo pipefail

platform=${1:-}
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}

log() { printf '== %s\n' "$*" >&2; }

case $platform in
  windows)
    cc=x86_64-w64-mingw32-gcc-posix ar=x86_64-w64-mingw32-ar
    compiler=$("$cc" -dumpfullversion) ;;
  wasm)
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    cc=emcc ar=emar
    compiler=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p') ;;
  *)
    echo "usage: $0 windows|wasm" >&2
    exit 2 ;;
esac
cflags=(-O2 -std=c99)

deb_version=$(dpkg-query -W -f='${Version}' libqrcodegen-dev)
source_package=$(dpkg-query -W -f='${source:Package}' libqrcodegen-dev)

# Debian's source of the installed version, unpacked once into
# $cache/src-qrcodegen; prints its folder. Where the archive serves the
# upstream tarball but not Debian's own (a partial mirror), the upstream
# tarball is unpacked once its checksum matches the one in Debian's .dsc
# (Debian's packaging changes no C source of this version).
fetch_source() {
  local src=$cache/src-qrcodegen
  mkdir -p "$src"
  if [ "$(cat "$src/.version" 2>/dev/null)" != "$deb_version" ]; then
    rm -rf "${src:?}"/*
    log "fetching the source of $source_package $deb_version"
    if ! (cd "$src" && apt-get source -q "$source_package=$deb_version" >&2); then
      unpack_upstream "$src"
    fi
    echo "$deb_version" > "$src/.version"
  fi
  find "$src" -maxdepth 1 -mindepth 1 -type d | head -n1
}

unpack_upstream() {
  local src=$1 dsc orig sum
  dsc=$(find "$src" -maxdepth 1 -name '*.dsc' | head -n1)
  orig=$(find "$src" -maxdepth 1 -name '*.orig.tar.*' | head -n1)
  if [ -z "$dsc" ] || [ -z "$orig" ]; then
    echo "qrcodegen.sh: the source of $source_package $deb_version could not be fetched" >&2
    exit 1
  fi
  sum=$(sha256sum "$orig" | cut -d' ' -f1)
  if ! sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | grep -q " $sum [0-9]* $(basename "$orig")\$"; then
    echo "qrcodegen.sh: $(basename "$orig") does not match its checksum in $(basename "$dsc")" >&2
    exit 1
  fi
  log "Debian's tarball of $source_package is not served here: building its upstream tarball, checksum checked"
  tar -xf "$orig" -C "$src"
}

build() {
  local prefix=$1 src build
  src=$(fetch_source)
  build=$cache/build-qrcodegen-$platform
  log "building qrcodegen for $platform"
  rm -rf "$build" "$prefix"
  mkdir -p "$build" "$prefix/include/qrcodegen" "$prefix/lib" "$prefix/share/qrcodegen"
  "$cc" "${cflags[@]}" -c "$src/c/qrcodegen.c" -o "$build/qrcodegen.o"
  "$ar" rcs "$prefix/lib/libqrcodegen.a" "$build/qrcodegen.o"
  cp "$src/c/qrcodegen.h" "$prefix/include/qrcodegen/"
  # The licence is the upstream read-me's last section (MIT).
  sed -n '/^License$/,$p' "$src/Readme.markdown" > "$prefix/share/qrcodegen/COPYING"
  [ -s "$prefix/share/qrcodegen/COPYING" ]
  touch "$prefix/.complete"
  rm -rf "$build"
}

key=$({ echo "$compiler"; printf '%s\n' "${cflags[@]}"; declare -f fetch_source unpack_upstream build; } |
  sha256sum | cut -c1-10)
prefix=$cache/qrcodegen-$platform-$deb_version-$key
[ -f "$prefix/.complete" ] || build "$prefix"
echo "$prefix"
