#!/usr/bin/env bash
# Builds Korvalis for 64-bit Windows on Debian 12: installs the cross compiler,
# Wine and the MSI tools, builds Qt for Windows from Debian's own Qt sources
# (once; later runs take it from ~/.cache/korvalis), cross-builds the program
# and its tests, and packs a portable zip and an MSI into build-windows/.
#
#   bash scripts/windows.sh           build the zip and the MSI
#   bash scripts/windows.sh --test    the same, then run the checks under Wine
#   bash scripts/windows.sh --qt-only only install and build Qt for Windows
#   bash scripts/windows.sh --qt-path print the cached Qt's folder (empty if not built)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-build}
jobs=${KORVALIS_JOBS:-2}
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}
triplet=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
out=$root/build-windows

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

log() { printf '== %s\n' "$*" >&2; }

# --- What the build needs from Debian -------------------------------------

host_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 msitools wixl zip unzip
  cmake ninja-build dpkg-dev googletest fonts-liberation
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  xvfb xauth x11-utils imagemagick
)

has_deb_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/
}

add_deb_src() {
  # The same archive as the binary packages, so that the source matches them.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee /etc/apt/sources.list.d/korvalis-deb-src.sources >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/korvalis-deb-src.list >/dev/null
  fi
}

install_packages() {
  local missing=() p status updated=0
  for p in "${host_packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
  done
  if ! has_deb_src; then
    log "adding the deb-src entry of the Debian archive"
    add_deb_src
    "${sudo[@]}" apt-get update -q
    updated=1
  fi
  [ ${#missing[@]} -eq 0 ] && return
  log "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  [ $updated -eq 1 ] || "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# --- Qt for Windows, built once from Debian's source ----------------------

qt_deb_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }
qt_version() { qt_deb_version | sed -E 's/^[0-9]+://; s/[+~-].*//'; }

# Only what the program uses: Core, Gui, Widgets with the Windows platform
# plugin and style, and Qt Test. The third-party libraries come from Qt's own
# tree; Debian's tarball lacks the tablet (wintab) headers; with Direct2D off
# the DirectWrite 3 engine does not link.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)

qt_key() {
  { qt_deb_version; printf '%s\n' "${qt_options[@]}"; "$triplet-g++-posix" -dumpfullversion; } |
    sha256sum | cut -c1-10
}

qt_prefix() { echo "$cache/qt-mingw-$(qt_version)-$(qt_key)"; }

fetch_qt_source() {
  local src=$cache/src deb_version
  deb_version=$(qt_deb_version)
  mkdir -p "$src"
  if [ "$(cat "$src/.version" 2>/dev/null)" != "$deb_version" ]; then
    rm -rf "${src:?}"/*
    log "fetching the source of qt6-base $deb_version"
    (cd "$src" && apt-get source -q "qt6-base=$deb_version" >&2)
    echo "$deb_version" > "$src/.version"
  fi
  find "$src" -maxdepth 1 -mindepth 1 -type d | head -n1
}

build_qt() {
  local prefix
  prefix=$(qt_prefix)
  if [ -f "$prefix/.complete" ]; then
    return
  fi
  local src build start
  src=$(fetch_qt_source)
  build=$cache/build-qt-mingw
  start=$(date +%s)
  log "building Qt $(qt_version) for Windows into $prefix (about half an hour on two cores)"
  rm -rf "$build" "$prefix"
  cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}"
  nice -n 19 cmake --build "$build" -j "$jobs"
  cmake --install "$build"
  cp "$toolchain" "$prefix/korvalis-toolchain.cmake"
  echo "$(( $(date +%s) - start )) s" > "$prefix/.complete"
  rm -rf "$build"
  log "Qt built in $(cat "$prefix/.complete")"
}

case $mode in
  --qt-path)
    prefix=$(qt_prefix)
    [ -f "$prefix/.complete" ] && echo "$prefix"
    exit 0 ;;
  --qt-only)
    install_packages
    build_qt
    exit 0 ;;
esac
