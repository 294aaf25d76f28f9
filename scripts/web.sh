#!/usr/bin/env bash
# Builds Korvalis for the browser (WebAssembly) on Debian 12: installs
# emscripten from Debian, builds Qt for WebAssembly from Debian's own Qt
# source (once; later runs take it from ~/.cache/korvalis), builds the
# program and writes the page into build-web/ with a zip of it.
#
#   bash scripts/web.sh           build build-web/ and its zip
#   bash scripts/web.sh --serve   the same, then serve build-web/ on 127.0.0.1
#   bash scripts/web.sh --test    the same, then run the browser's checks
#   bash scripts/web.sh --qt-only only install and build Qt for WebAssembly
#   bash scripts/web.sh --qt-path print the cached Qt's folder (empty if not built)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-build}
jobs=${KORVALIS_JOBS:-$(nproc)}
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}
out=$root/build-web
port=${KORVALIS_WEB_PORT:-8093}

log() { printf '== %s\n' "$*" >&2; }
# sudo, install_packages, fetch_source
source "$root/scripts/lib/debian.sh"

# --- What the build needs from Debian -------------------------------------

host_packages=(
  emscripten binaryen nodejs cmake ninja-build python3 zip fonts-liberation librsvg2-bin imagemagick
  dpkg-dev libgif-dev googletest
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libqrcodegen-dev brotli fonts-dejavu-core python3-fonttools
)
# npm comes with Debian's nodejs as a package of its own, and inside a
# nodejs from elsewhere.
test_packages=(chromium zbar-tools)
command -v npm >/dev/null || test_packages+=(npm)

# --- Emscripten as Debian installs it ---------------------------------------

# Node.js 20 does not search Debian's module folder (acorn) by itself.
export NODE_PATH=/usr/share/nodejs
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Qt's CMake finds emscripten through an emsdk folder: a stand-in with the
# config line it reads and Debian's emscripten where emsdk keeps its own.
emsdk_standin() {
  local dir=$cache/emsdk-debian
  if [ ! -x "$dir/upstream/emscripten/emcc" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/upstream"
    printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" > "$dir/.emscripten"
    ln -s /usr/share/emscripten "$dir/upstream/emscripten"
    [ -e /usr/share/emscripten/emcc ] || { mkdir -p "$dir/bin"; }
  fi
  if [ ! -x "$dir/upstream/emscripten/emcc" ]; then
    # Debian installs emcc.py and a wrapper in /usr/bin; emsdk's layout has emcc.
    rm -f "$dir/upstream/emscripten"
    mkdir -p "$dir/upstream/emscripten"
    local f
    for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
      ln -s "$f" "$dir/upstream/emscripten/$(basename "$f")"
    done
    ln -s /usr/bin/emcc "$dir/upstream/emscripten/emcc"
    ln -s /usr/bin/em++ "$dir/upstream/emscripten/em++"
  fi
  export EMSDK=$dir EMSCRIPTEN=/usr/share/emscripten
}

emcc_version() { emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p'; }

# --- Qt for WebAssembly, built once from Debian's source --------------------

qt_deb_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }
qt_version() { qt_deb_version | sed -E 's/^[0-9]+://; s/[+~-].*//'; }

# Only what the program uses: Core, Gui, Widgets and OpenGL (the browser's
# platform plugin draws its windows through WebGL), static and without
# threads; the third-party libraries from Qt's own tree (emscripten's ports
# are refused under Debian's frozen cache).
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_optimize_size=ON
  # The line above optimises Qt's own code for size; the lines below leave
  # out what the program never reaches but the code it does reach would pull
  # into the download: the
  # MIME database (the browser's file chooser filters by name), Markdown and
  # ODF, style sheets, the Windows style (the page draws with Fusion),
  # QPicture, movies and the image formats other than PNG and XPM, the
  # graphics view and effects, gestures and kinetic scrolling, and widgets
  # and dialogs the program has none of. Accessibility and the tool bar stay:
  # the program names its controls for screen readers, and Qt Widgets does
  # not build without QToolBar.
  -DFEATURE_mimetype_database=OFF -DFEATURE_commandlineparser=OFF -DFEATURE_sha3_fast=OFF
  -DFEATURE_gestures=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_movie=OFF -DFEATURE_picture=OFF -DFEATURE_ico=OFF
  -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_whatsthis=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_style_stylesheet=OFF -DFEATURE_style_windows=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_scroller=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_statusbar=OFF -DFEATURE_sizegrip=OFF
  -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_undoview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_treewidget=OFF
)

qt_key() {
  { qt_deb_version; printf '%s\n' "${qt_options[@]}"; emcc_version; } | sha256sum | cut -c1-10
}

qt_prefix() { echo "$cache/qt-wasm-$(qt_version)-$(qt_key)"; }

fetch_qt_source() { fetch_source qt6-base src qt6-base-dev; }

build_qt() {
  local prefix
  prefix=$(qt_prefix)
  [ -f "$prefix/.complete" ] && return
  local src build start
  src=$(fetch_qt_source)
  build=$cache/build-qt-wasm-$(qt_key)
  start=$(date +%s)
  log "building Qt $(qt_version) for WebAssembly into $prefix (a few minutes)"
  rm -rf "$build" "$prefix"
  cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}"
  nice -n 19 cmake --build "$build" -j "$jobs"
  cmake --install "$build"
  echo "$(( $(date +%s) - start )) s" > "$prefix/.complete"
  rm -rf "$build"
  log "Qt built in $(cat "$prefix/.complete")"
}

case $mode in
  --qt-path)
    command -v emcc >/dev/null || exit 0
    prefix=$(qt_prefix)
    [ -f "$prefix/.complete" ] && echo "$prefix"
    exit 0 ;;
  --qt-only)
    install_packages "${host_packages[@]}"
    emsdk_standin
    build_qt
    exit 0 ;;
esac

# --- GoogleTest for WebAssembly, for the model's tests under node -----------

gtest_prefix() {
  echo "$cache/gtest-wasm-$(dpkg-query -W -f='${Version}' googletest)-$(emcc_version)"
}

build_gtest() {
  local prefix build
  prefix=$(gtest_prefix)
  [ -f "$prefix/.complete" ] && return
  build=$cache/build-gtest-wasm
  log "building GoogleTest for WebAssembly"
  rm -rf "$build" "$prefix"
  cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF >/dev/null
  nice -n 19 cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  touch "$prefix/.complete"
  rm -rf "$build"
}

# --- giflib for WebAssembly, from Debian's giflib source --------------------

# The animations are written with giflib: a static library of the same
# version and Debian patches as Linux's libgif-dev.
giflib_prefix() {
  echo "$cache/giflib-wasm-$(dpkg-query -W -f='${Version}' libgif-dev)-$(emcc_version)"
}

build_giflib() {
  local prefix src build f
  prefix=$(giflib_prefix)
  [ -f "$prefix/.complete" ] && return
  src=$(fetch_source giflib src-giflib libgif-dev)
  build=$cache/build-giflib-wasm
  log "building giflib for WebAssembly"
  rm -rf "$build" "$prefix"
  mkdir -p "$build" "$prefix/include" "$prefix/lib" "$prefix/share/giflib"
  for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    emcc -O2 -c "$src/$f.c" -I"$src" -o "$build/$f.o"
  done
  emar rcs "$prefix/lib/libgif.a" "$build"/*.o
  cp "$src/gif_lib.h" "$prefix/include/"
  cp "$src/COPYING" "$prefix/share/giflib/COPYING"
  touch "$prefix/.complete"
  rm -rf "$build"
}

# Node.js runs a test's .js as the Windows build's tests run under Wine.
write_node_runner() {
  mkdir -p "$out"
  cat > "$out/node-run" <<'RUNNER'
#!/bin/sh
export NODE_PATH=/usr/share/nodejs
exec node --no-experimental-fetch "$@"
RUNNER
  chmod +x "$out/node-run"
}

# The model and its tests, without Qt, compiled to WebAssembly.
build_model_tests() {
  local gtest
  gtest=$(gtest_prefix)
  write_node_runner
  log "building the model's tests for WebAssembly"
  cmake -S "$root" -B "$out/model" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DKORVALIS_BUILD_UI=OFF -DKORVALIS_TESTS=ON -DKORVALIS_BUILD_BENCH=OFF \
    -DKORVALIS_BUILD_TOOLS=OFF -DCMAKE_PREFIX_PATH="$gtest" -DCMAKE_FIND_ROOT_PATH="$gtest" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$out/node-run" >/dev/null
  nice -n 19 cmake --build "$out/model" -j "$jobs"
}

# --- The program and its page -----------------------------------------------

build_program() {
  local qt=$1
  log "building Korvalis for WebAssembly"
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  "$qt/bin/qt-cmake" -S "$root" -B "$out/build" -G Ninja \
    -DCMAKE_PREFIX_PATH="$(giflib_prefix);$qrcodegen" -DCMAKE_FIND_ROOT_PATH="$(giflib_prefix);$qrcodegen" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF -DKORVALIS_BUILD_BENCH=OFF -DKORVALIS_BUILD_TOOLS=OFF \
    -DKORVALIS_SOUND=ON -DKORVALIS_QT_STYLE_IMAGES="$(fetch_qt_source)/src/widgets/styles/images" >/dev/null
  nice -n 19 cmake --build "$out/build" -j "$jobs"
}

program_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt"; }

# The files of the page, beside each large one its gzip and brotli copies
# for servers that send them as they are.
page_files=(index.html korvalis-page.js qtloader.js korvalis.js korvalis.wasm manifest.webmanifest
  korvalis-32.png korvalis-192.png korvalis-512.png)

make_page() {
  local version=$1 site=$out f
  rm -f "$site"/*.html "$site"/*.js "$site"/*.wasm "$site"/*.gz "$site"/*.br "$site"/*.png "$site"/*.txt \
    "$site"/*.webmanifest "$site"/*.zip
  cp "$root/data/web/index.html" "$root/data/web/korvalis-page.js" "$root/data/web/manifest.webmanifest" "$site/"
  cp "$out/build/app/korvalis.js" "$out/build/app/korvalis.wasm" "$out/build/app/qtloader.js" "$site/"
  convert "$root/data/icons/korvalis-32.xpm" "PNG32:$site/korvalis-32.png"
  for f in 192 512; do
    rsvg-convert --width $f --height $f --output "$site/korvalis-$f.png" "$root/data/icons/korvalis.svg"
  done
  local list="" stamp
  for f in "${page_files[@]}"; do list+="\"$f\", "; done
  list+='"./"'
  stamp=$(cat "$site/korvalis.wasm" "$site/korvalis.js" | sha256sum | cut -c1-12)
  sed -e "s/@VERSION@/$version/" -e "s/@BUILD@/$stamp/" -e "s|@FILES@|$list|" "$root/data/web/sw.js" > "$site/sw.js"
  for f in korvalis.wasm korvalis.js qtloader.js; do
    gzip -9 -k -n "$site/$f"
    if command -v brotli >/dev/null; then brotli -q 11 -k "$site/$f"; fi
  done
  sed "s/@VERSION@/$version/g" "$root/data/web/ČTIMNE.txt" > "$site/ČTIMNE.txt"
  cp "$root/LICENSE" "$site/LICENCE.txt"
  rm -f "$out/korvalis-$version-web.zip"
  (cd "$site" && zip -q -X "$out/korvalis-$version-web.zip" "${page_files[@]}" sw.js ./*.gz ./*.br ČTIMNE.txt LICENCE.txt)
  log "$out: korvalis.wasm $(du -h "$site/korvalis.wasm" | cut -f1), gzip $(du -h "$site/korvalis.wasm.gz" | cut -f1)"
  log "$out/korvalis-$version-web.zip: $(du -h "$out/korvalis-$version-web.zip" | cut -f1)"
}

serve() {
  log "serving $out on http://127.0.0.1:$port/ (Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
}

case $mode in
  build | --serve | --test) ;;
  *)
    echo "usage: $0 [--serve | --test | --qt-only | --qt-path]" >&2
    exit 2 ;;
esac

start=$(date +%s)
install_packages "${host_packages[@]}"
[ "$mode" = --test ] && install_packages "${test_packages[@]}"
emsdk_standin
build_qt
build_gtest
build_giflib
qrcodegen=$(bash "$root/scripts/qrcodegen.sh" wasm)
build_model_tests
build_program "$(qt_prefix)"
version=$(program_version)
make_page "$version"
log "done in $(( $(date +%s) - start )) s"
case $mode in
  --serve) serve ;;
  --test) bash "$root/scripts/web-checks.sh" "$out" ;;
esac
