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
jobs=${KORVALIS_JOBS:-$(nproc)}
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}
triplet=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
out=$root/build-windows

log() { printf '== %s\n' "$*" >&2; }
# sudo, install_packages, fetch_source
source "$root/scripts/lib/debian.sh"

# --- What the build needs from Debian -------------------------------------

# Wine converts the sound's format with GStreamer's base plugins; the checks
# record it from a PulseAudio server of their own (scripts/setup.sh installs
# PulseAudio where no PipeWire runs).
host_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 gstreamer1.0-plugins-base msitools wixl unzip osslsigncode openssl
  cmake ninja-build ccache dpkg-dev googletest fonts-liberation librsvg2-bin libgif-dev libqrcodegen-dev
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n python3
  xvfb xauth x11-utils xdotool imagemagick pulseaudio-utils
)

# --- Qt for Windows, built once from Debian's source ----------------------

qt_deb_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }
qt_version() { qt_deb_version | sed -E 's/^[0-9]+://; s/[+~-].*//'; }

# Only what the program uses: Core, Gui, Widgets with the Windows platform
# plugin and style, Qt Test, and Network, which Qt Multimedia links to (its
# sound effects may load from a URL; the program never does). The third-party libraries come from Qt's own
# tree; Debian's tarball lacks the tablet (wintab) headers; with Direct2D off
# the DirectWrite 3 engine does not link.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_network=ON -DFEATURE_openssl=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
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

fetch_qt_source() { fetch_source qt6-base src qt6-base-dev; }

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

# Qt Multimedia for the probe's sound, from Debian's qt6-multimedia source,
# installed into the same prefix. Its Windows sound output is WASAPI, in the
# library itself; no FFmpeg, GStreamer or spatial audio. Its video shaders
# need Qt Shader Tools, which are not built: the program shows no video, so
# the shaders are left out, and so is the Media Foundation player plugin.
# MinGW names the Media Foundation libraries in
# lower case, where Qt's find module looks for Mf, Mfplat and so on.
mm_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
  -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF
)

# The key holds the build's own steps, so that a new patch builds anew.
mm_key() {
  { dpkg-query -W -f='${Version}' qt6-multimedia-dev; printf '%s\n' "${mm_options[@]}"; declare -f build_qt_multimedia; } |
    sha256sum | cut -c1-10
}

build_qt_multimedia() {
  local prefix key
  prefix=$(qt_prefix)
  key=$(mm_key)
  [ "$(cat "$prefix/.multimedia" 2>/dev/null)" = "$key" ] && return
  local src build start lib=/usr/$triplet/lib name
  src=$(fetch_source qt6-multimedia src-multimedia qt6-multimedia-dev)
  build=$cache/build-qtmultimedia-mingw
  start=$(date +%s)
  log "building Qt Multimedia for Windows into $prefix"
  cat > "$src/korvalis-no-shaders.cmake" <<'CMAKE'
# Each set of shaders becomes an empty resource, so that Qt's start-up code
# that loads it still links.
function(qt_internal_add_shaders target name)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/korvalis-no-${name}.cpp")
  file(WRITE "${source}" "int qInitResources_${name}() { return 1; }\nint qCleanupResources_${name}() { return 1; }\n")
  target_sources(${target} PRIVATE "${source}")
endfunction()
CMAKE
  sed -i 's|^find_package(Qt6 COMPONENTS ShaderTools)$|include(${PROJECT_SOURCE_DIR}/korvalis-no-shaders.cmake)|' \
    "$src/src/multimedia/CMakeLists.txt"
  sed -i 's|^if (QT_FEATURE_wmf)$|if (FALSE) # the media player plugin: not needed for sound|' \
    "$src/src/plugins/multimedia/CMakeLists.txt"
  # Qt 6.4.2 loads "Mfplat.dll.dll" for its resampler, so a sound whose
  # format is not the output's own (16-bit mono against Windows' float
  # stereo) does not open.
  sed -i 's|QStringLiteral("Mfplat.dll")|QStringLiteral("Mfplat")|' \
    "$src/src/multimedia/windows/qwindowsmediafoundation_p.h"
  # The Windows sources include some system headers as Windows spells them
  # (Mferror.h); MinGW's are lower case: a header of the Windows spelling
  # includes MinGW's.
  local shims=$build-headers header
  rm -rf "$shims"
  mkdir -p "$shims"
  while IFS= read -r header; do
    [ -f "/usr/$triplet/include/$header" ] || [ ! -f "/usr/$triplet/include/${header,,}" ] ||
      printf '#include <%s>\n' "${header,,}" > "$shims/$header"
  done < <(grep -rhoE '#include <[A-Za-z0-9_]+\.h>' "$src/src/multimedia/windows" |
    sed -E 's/#include <(.*)>/\1/' | sort -u)
  local wmf=()
  for name in MF:mf MFUUID:mfuuid MFPLAT:mfplat MFCORE:mfcore PROPSYS:propsys; do
    wmf+=("-DWMF_${name%%:*}_LIBRARY=$lib/lib${name#*:}.a")
  done
  rm -rf "$build"
  cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CXX_FLAGS="-I$shims" \
    "${wmf[@]}" "${mm_options[@]}"
  nice -n 19 cmake --build "$build" -j "$jobs"
  cmake --install "$build"
  echo "$key" > "$prefix/.multimedia"
  rm -rf "$build" "$shims"
  log "Qt Multimedia built in $(( $(date +%s) - start )) s"
}

# --- GoogleTest for Windows, from Debian's googletest sources ---------------

compiler_version() { "$triplet-g++-posix" -dumpfullversion; }

gtest_prefix() {
  echo "$cache/gtest-mingw-$(dpkg-query -W -f='${Version}' googletest)-$(compiler_version)"
}

build_gtest() {
  local prefix build
  prefix=$(gtest_prefix)
  [ -f "$prefix/.complete" ] && return
  build=$cache/build-gtest-mingw
  log "building GoogleTest for Windows"
  rm -rf "$build" "$prefix"
  cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF >/dev/null
  nice -n 19 cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  touch "$prefix/.complete"
  rm -rf "$build"
}

# --- giflib for Windows, from Debian's giflib source ------------------------

# The animations are written with giflib, built here as a static library of
# the same version and Debian patches as Linux's libgif-dev.
giflib_prefix() {
  echo "$cache/giflib-mingw-$(dpkg-query -W -f='${Version}' libgif-dev)-$(compiler_version)"
}

build_giflib() {
  local prefix src build f
  prefix=$(giflib_prefix)
  [ -f "$prefix/.complete" ] && return
  src=$(fetch_source giflib src-giflib libgif-dev)
  build=$cache/build-giflib-mingw
  log "building giflib for Windows"
  rm -rf "$build" "$prefix"
  mkdir -p "$build" "$prefix/include" "$prefix/lib" "$prefix/share/giflib"
  for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    "$triplet-gcc-posix" -O2 -c "$src/$f.c" -I"$src" -o "$build/$f.o"
  done
  "$triplet-ar" rcs "$prefix/lib/libgif.a" "$build"/*.o
  cp "$src/gif_lib.h" "$prefix/include/"
  cp "$src/COPYING" "$prefix/share/giflib/COPYING"
  touch "$prefix/.complete"
  rm -rf "$build"
}

# --- The program ------------------------------------------------------------

# Runs a Windows program under Wine with the cached Qt's and MinGW's DLLs on
# its path; CTest starts the cross-built tests through it.
write_wine_runner() {
  local qt=$1 runner=$out/wine-run
  local runtime
  runtime=$(dirname "$("$triplet-g++-posix" -print-file-name=libstdc++-6.dll)")
  cat > "$runner" <<RUNNER
#!/usr/bin/env bash
export WINEPREFIX="$out/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(winepath_of "$qt/bin");$(winepath_of "$runtime");$(winepath_of "/usr/$triplet/lib")"
exec wine "\$@"
RUNNER
  chmod +x "$runner"
}

winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

build_program() {
  local qt=$1 gtest gif
  gtest=$(gtest_prefix)
  gif=$(giflib_prefix)
  write_wine_runner "$qt"
  log "cross-building Korvalis"
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  cmake -S "$root" -B "$out/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DKORVALIS_WINDOWS_PREFIXES="$qt;$gtest;$gif;$qrcodegen" \
    -DCMAKE_PREFIX_PATH="$qt;$gtest;$gif;$qrcodegen" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$out/wine-run" \
    -DKORVALIS_BUILD_UI=ON -DKORVALIS_BUILD_BENCH=OFF -DKORVALIS_BUILD_TOOLS=OFF >/dev/null
  nice -n 19 cmake --build "$out/build" -j "$jobs"
}

program_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt"; }

# --- The portable zip -------------------------------------------------------

# What goes beside korvalis.exe, by where it comes from; the import check
# below fails when the exe or a DLL needs one that is not here.
qt_files=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Multimedia.dll bin/Qt6Network.dll
  plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)
runtime_files=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
font_files=(LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSans-Italic.ttf LiberationSans-BoldItalic.ttf)

# The DLLs of Windows itself that the program may import.
system_dlls=(kernel32 user32 gdi32 shell32 ole32 oleaut32 advapi32 comdlg32 imm32 winmm ws2_32 uxtheme
  dwmapi shlwapi version netapi32 userenv uuid winspool.drv setupapi rpcrt4 d3d9 d3d11 dxgi dwrite
  wtsapi32 authz shcore mpr crypt32 comctl32 msvcrt bcrypt dnsapi iphlpapi secur32 winhttp ksuser mfplat mf
  mfreadwrite propsys)

runtime_path() {
  local file=$1 path
  path=$("$triplet-g++-posix" -print-file-name="$file")
  [ -f "$path" ] || path=/usr/$triplet/lib/$file
  echo "$path"
}

stage_zip() {
  local qt=$1 stage=$2 version=$3 f
  rm -rf "$stage"
  mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/fonts"
  cp "$out/build/app/korvalis.exe" "$stage/"
  "$triplet-strip" "$stage/korvalis.exe"
  for f in "${qt_files[@]}"; do
    case $f in
      plugins/*) cp "$qt/$f" "$stage/${f#plugins/}" ;;
      *) cp "$qt/$f" "$stage/" ;;
    esac
  done
  for f in "${runtime_files[@]}"; do cp "$(runtime_path "$f")" "$stage/"; done
  find "$stage" -name '*.dll' -exec "$triplet-strip" --strip-unneeded {} +
  cp /usr/share/qt6/translations/qtbase_cs.qm "$stage/translations/"
  printf '[Paths]\r\nPrefix=.\r\nPlugins=.\r\nTranslations=translations\r\n' > "$stage/qt.conf"
  for f in "${font_files[@]}"; do cp "/usr/share/fonts/truetype/liberation/$f" "$stage/fonts/"; done
  fonts_licence | crlf > "$stage/fonts/LICENCE.txt"
  { printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/g" "$root/data/windows/ČTIMNE.txt"; } | crlf > "$stage/ČTIMNE.txt"
  crlf < "$root/LICENSE" > "$stage/LICENCE.txt"
  qt_licence | crlf > "$stage/QT-LICENCE.txt"
  crlf < "$(giflib_prefix)/share/giflib/COPYING" > "$stage/GIFLIB-LICENCE.txt"
  crlf < "$qrcodegen/share/qrcodegen/COPYING" > "$stage/QRCODEGEN-LICENCE.txt"
}

fonts_licence() {
  local fonts_version
  fonts_version=$(dpkg-query -W -f='${Version}' fonts-liberation)
  sed "s/@FONTS_VERSION@/$fonts_version/g" "$root/data/windows/fonts-licence.txt.in"
  cat /usr/share/doc/fonts-liberation/copyright
}

# Qt's notice, the LGPL and the GPL it builds on, and the notices of the
# third-party code that the staged DLLs contain.
third_party=(double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5 pcre2 rfc6234 sha1 sha3 blake2
  tinycbor zlib)
qt_licence() {
  local src part file
  src=$(fetch_qt_source)
  sed -e "s/@QT_VERSION@/$(qt_version)/g" -e "s/@QT_DEB_VERSION@/$(qt_deb_version)/g" \
    "$root/data/windows/qt-licence.txt.in"
  for file in LGPL-3.0-only.txt GPL-3.0-only.txt; do
    printf '\n\n===== %s =====\n\n' "$file"
    cat "$src/LICENSES/$file"
  done
  for part in "${third_party[@]}"; do
    while IFS= read -r file; do
      printf '\n\n===== %s =====\n\n' "${file#"$src"/src/3rdparty/}"
      cat "$file"
    done < <(find "$src/src/3rdparty/$part" -maxdepth 2 -type f \( -iname 'LICEN[CS]E*' -o -iname 'COPYING*' -o -name FTL.TXT \) | sort)
  done
}

crlf() { sed 's/\r*$/\r/'; }

# Every DLL that the exe or a staged DLL imports is staged or part of Windows.
check_imports() {
  local stage=$1 pe dll missing=0
  while IFS= read -r pe; do
    while IFS= read -r dll; do
      dll=${dll,,}
      if [ -n "$(find "$stage" -maxdepth 1 -iname "$dll" -print -quit)" ]; then continue; fi
      if is_system_dll "$dll"; then continue; fi
      echo "missing: ${pe#"$stage"/} imports $dll" >&2
      missing=1
    done < <("$triplet-objdump" -p "$pe" | sed -n 's/^\s*DLL Name: //p')
  done < <(find "$stage" -iname '*.exe' -o -iname '*.dll')
  [ $missing -eq 0 ] && log "imports checked: every DLL that the exe and the staged DLLs import is in the zip or part of Windows"
  return $missing
}

is_system_dll() {
  local dll=${1%.dll} known
  case $dll in api-ms-win-*) return 0 ;; esac
  for known in "${system_dlls[@]}"; do [ "$dll" = "$known" ] || [ "$1" = "$known" ] && return 0; done
  return 1
}

make_zip() {
  local qt=$1 version=$2
  local name=korvalis-$version-windows-x64
  local stage=$out/stage/korvalis-$version
  stage_zip "$qt" "$stage" "$version"
  check_imports "$stage"
  sign_if_asked "$stage/korvalis.exe"
  rm -f "$out/$name.zip"
  python3 "$root/scripts/windows-zip.py" write "$out/$name.zip" "$stage"
  log "$out/$name.zip: $(du -h "$out/$name.zip" | cut -f1)"
}

# With the certificate that KORVALIS_SIGN_PFX names, as README says; the
# files stay unsigned without one.
sign_if_asked() {
  if [ -n "${KORVALIS_SIGN_PFX:-}" ]; then
    bash "$root/scripts/windows-sign.sh" "$@"
  fi
}

# --- The MSI ------------------------------------------------------------------

# The same files as the zip (scripts/windows-msi.sh says how it installs).
make_msi() {
  local version=$1
  local msi=$out/korvalis-$version-x64.msi
  bash "$root/scripts/windows-msi.sh" "$out/stage/korvalis-$version" "$version" \
    "$out/build/data/icons/korvalis.ico" "$msi"
  sign_if_asked "$msi"
  log "$msi: $(du -h "$msi" | cut -f1)"
}

case $mode in
  --qt-path)
    prefix=$(qt_prefix)
    [ -f "$prefix/.complete" ] && echo "$prefix"
    exit 0 ;;
  --qt-only)
    install_packages "${host_packages[@]}"
    build_qt
    build_qt_multimedia
    exit 0 ;;
  build | --test) ;;
  *)
    echo "usage: $0 [--test | --qt-only | --qt-path]" >&2
    exit 2 ;;
esac

start=$(date +%s)
install_packages "${host_packages[@]}"
build_qt
build_qt_multimedia
build_gtest
build_giflib
qrcodegen=$(bash "$root/scripts/qrcodegen.sh" windows)
qt=$(qt_prefix)
mkdir -p "$out"
build_program "$qt"
version=$(program_version)
make_zip "$qt" "$version"
make_msi "$version"
if [ "$mode" = --test ]; then
  bash "$root/scripts/windows-checks.sh" "$out" "$qt" "$version"
fi
log "done in $(( $(date +%s) - start )) s"
