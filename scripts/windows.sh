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
  cmake ninja-build ccache dpkg-dev googletest fonts-liberation librsvg2-bin
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  xvfb xauth x11-utils xdotool imagemagick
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

# --- The program ------------------------------------------------------------

# Runs a Windows program under Wine with the cached Qt's and MinGW's DLLs on
# its path; CTest starts the cross-built tests through it.
write_wine_runner() {
  local qt=$1 runner=$out/wine-run
  local runtime
  runtime=$(dirname "$("$triplet-g++-posix" -print-file-name=libstdc++-6.dll)")
  cat > "$runner" <<RUNNER
#!/usr/bin/env bash
export WINEPREFIX="$cache/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(winepath_of "$qt/bin");$(winepath_of "$runtime");$(winepath_of "/usr/$triplet/lib")"
exec wine "\$@"
RUNNER
  chmod +x "$runner"
}

winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

build_program() {
  local qt=$1 gtest
  gtest=$(gtest_prefix)
  write_wine_runner "$qt"
  log "cross-building Korvalis"
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  cmake -S "$root" -B "$out/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DKORVALIS_WINDOWS_PREFIXES="$qt;$gtest" \
    -DCMAKE_PREFIX_PATH="$qt;$gtest" \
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
qt_files=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll
  plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)
runtime_files=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
font_files=(LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSans-Italic.ttf LiberationSans-BoldItalic.ttf)

# The DLLs of Windows itself that the program may import.
system_dlls=(kernel32 user32 gdi32 shell32 ole32 oleaut32 advapi32 comdlg32 imm32 winmm ws2_32 uxtheme
  dwmapi shlwapi version netapi32 userenv uuid winspool.drv setupapi rpcrt4 d3d9 d3d11 dxgi dwrite
  wtsapi32 authz shcore mpr crypt32 comctl32 msvcrt bcrypt)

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
  rm -f "$out/$name.zip"
  (cd "$out/stage" && LC_ALL=C.UTF-8 zip -q -r -9 -X -UN=UTF8 "$out/$name.zip" "korvalis-$version")
  log "$out/$name.zip: $(du -h "$out/$name.zip" | cut -f1)"
}

# --- The MSI ------------------------------------------------------------------

# The same files as the zip, per machine under Program Files, with a Start
# menu entry, the set-up files (.korvalis) opened by a double click, and the
# uninstall entry that Windows keeps for every MSI. wixl
# takes the files' paths relative to the .wxs file, which lies in $out. A new
# version replaces an older one; any version may replace a newer one, since
# wixl (0.101) fails on a downgrade message with diacritics. wixl writes a
# database without a code page, so the MSI's own texts stay ASCII, and the
# zip's ČTIMNE.txt (how to use the zip) stays out: wixl drops its name.
write_wxs() {
  local stage=$1 version=$2 wxs=$3
  local n=0 dir file rel
  {
    cat <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Korvalis" Language="1029" Version="$version"
           Manufacturer="Korvalis" UpgradeCode="6f3d2a47-1c8e-4b0a-9d5e-2b7c4e91a0f3">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine" Description="Korvalis $version"/>
    <MajorUpgrade/>
    <Media Id="1" Cabinet="korvalis.cab" EmbedCab="yes"/>
    <Icon Id="korvalis.ico" SourceFile="build/data/icons/korvalis.ico"/>
    <Property Id="ARPPRODUCTICON" Value="korvalis.ico"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Korvalis">
WXS
    for dir in "" platforms styles translations fonts; do
      [ -n "$dir" ] && echo "          <Directory Id=\"dir_$dir\" Name=\"$dir\">"
      for file in "$stage/${dir:+$dir/}"*; do
        [ -f "$file" ] || continue
        [ "$(basename "$file")" = ČTIMNE.txt ] && continue
        n=$((n + 1))
        rel=${file#"$stage"/}
        echo "            <Component Id=\"c$n\" Guid=\"*\" Win64=\"yes\"><File Id=\"f$n\" Name=\"$(basename "$file")\" Source=\"${file#"$out"/}\" KeyPath=\"yes\"/></Component>"
        [ "$rel" = korvalis.exe ] && exe_component=c$n
      done
      [ -n "$dir" ] && echo "          </Directory>"
    done
    cat <<WXS
          <Component Id="setupFiles" Guid="8e2b5c14-93d7-4a61-b0f8-1d6a7c3e5f92" Win64="yes">
            <RegistryValue Root="HKLM" Key="Software\\Classes\\.korvalis" Type="string" Value="Korvalis.Setup" KeyPath="yes"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\.korvalis" Name="Content Type" Type="string" Value="application/x-korvalis"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\Korvalis.Setup" Type="string" Value="Korvalis wave set-up"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\Korvalis.Setup\\DefaultIcon" Type="string" Value="[INSTALLDIR]korvalis.exe,0"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\Korvalis.Setup\\shell\\open\\command" Type="string" Value="&quot;[INSTALLDIR]korvalis.exe&quot; &quot;%1&quot;"/>
          </Component>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="startMenu" Guid="3c1a8e55-7d2f-4c6b-8a19-5e0f2d7b9c41" Win64="yes">
          <Shortcut Id="startMenuShortcut" Name="Korvalis"
                    Target="[INSTALLDIR]korvalis.exe" WorkingDirectory="INSTALLDIR" Icon="korvalis.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\Korvalis" Name="startMenu" Type="integer" Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="main" Level="1">
WXS
    for ((i = 1; i <= n; i++)); do echo "      <ComponentRef Id=\"c$i\"/>"; done
    cat <<WXS
      <ComponentRef Id="startMenu"/>
      <ComponentRef Id="setupFiles"/>
    </Feature>
  </Product>
</Wix>
WXS
  } > "$wxs"
}

make_msi() {
  local version=$1
  local stage=$out/stage/korvalis-$version
  local msi=$out/korvalis-$version-x64.msi
  write_wxs "$stage" "$version" "$out/korvalis.wxs"
  rm -f "$msi"
  wixl -a x64 -o "$msi" "$out/korvalis.wxs"
  log "$msi: $(du -h "$msi" | cut -f1)"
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
  build | --test) ;;
  *)
    echo "usage: $0 [--test | --qt-only | --qt-path]" >&2
    exit 2 ;;
esac

start=$(date +%s)
install_packages
build_qt
build_gtest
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
