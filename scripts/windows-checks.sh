#!/usr/bin/env bash
# The checks of the Windows build under Wine, on an Xvfb of their own:
#   bash scripts/windows-checks.sh BUILD_WINDOWS_FOLDER QT_FOLDER VERSION
# (scripts/windows.sh --test runs it after building). Each check prints one
# line with PASS or FAIL; the script fails when any check fails.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "$1" && pwd)
qt=$2
version=$3
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}
work=$out/checks
failures=0

export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH

result() {
  local status=$1 name=$2
  if [ "$status" -eq 0 ]; then
    echo "PASS  $name"
  else
    echo "FAIL  $name"
    failures=$((failures + 1))
  fi
}

# --- An X server of our own, and Wine on it -----------------------------------

xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

start_xvfb() {
  local fifo=$work/displayfd
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb_pid=$!
  local number
  read -r -t 20 number < "$fifo"
  rm -f "$fifo"
  export DISPLAY=:$number
}

start_wine() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "(preparing the Wine prefix $WINEPREFIX once)"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
}

# --- What the program shows ---------------------------------------------------

# Waits up to $2 seconds for a top-level window titled exactly "Korvalis".
window_appears() {
  local limit=$1 id
  for ((i = 0; i < limit * 2; i++)); do
    id=$(xdotool search --name '^Korvalis$' 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

# Starts a korvalis.exe, checks its window and, with a reference picture,
# compares the drawing area on the screen with it; closes the program.
check_program() {
  local exe=$1 name=$2 reference=${3:-}
  local log=$work/$name.log id status
  wine "$exe" >"$log" 2>&1 &
  local pid=$!
  id=$(window_appears 60)
  status=$?
  result $status "$name: korvalis.exe opens its window titled \"Korvalis\""
  if [ $status -eq 0 ] && [ -n "$reference" ]; then
    sleep 2
    compare_screen_area "$id" "$reference" "$name"
  fi
  wineserver -k 2>/dev/null
  wait "$pid" 2>/dev/null
}

# The drawing area on the screen, where the window's layout puts it in the
# client area, against the Linux build's picture: no pixel may differ.
compare_screen_area() {
  local id=$1 reference=$2 name=$3 x y
  eval "$(xdotool getwindowgeometry --shell "$id")"
  x=$((X + 8))
  y=$((Y + 72))
  import -window root -crop "993x545+$x+$y" +repage "$work/$name-area.png"
  same_pixels "$work/$name-area.png" "$reference"
  result $? "$name: the drawing area on the screen equals the Linux start picture"
}

same_pixels() {
  local differ
  differ=$(compare -metric AE "$1" "$2" null: 2>&1)
  [ "$differ" = 0 ]
}

# --- The checks ----------------------------------------------------------------

# A test binary runs once under Wine, with the fonts and Qt's Czech texts
# that travel with the program beside it; the ui suites on Qt's offscreen
# platform.
check_tests() {
  local binary=$1 folder log status
  folder=$(dirname "$out/build/$binary")
  log=$work/$(basename "$binary" .exe).log
  mkdir -p "$folder/fonts"
  cp "$out/stage/korvalis-$version/fonts/"*.ttf "$folder/fonts/"
  printf '[Paths]\nPrefix=Z:%s\nTranslations=Z:%s\n' "$qt" "$out/stage/korvalis-$version/translations" \
    > "$folder/qt.conf"
  (cd "$folder" && "$out/wine-run" "$(basename "$binary")" --gtest_brief=1) >"$log" 2>&1
  status=$?
  grep -E '^\[  (PASSED|FAILED)  \]' "$log" | sed 's/^/      /'
  result $status "$(basename "$binary" .exe) under Wine"
}

check_area_pictures() {
  local linux=$out/linux win=$work/area-windows lin=$work/area-linux file status=0
  mkdir -p "$win" "$lin"
  (cd "$out/build" && "$out/wine-run" tests/area_picture/area_picture.exe "$(winepath -w "$win")") >/dev/null 2>&1
  "$linux/tests/area_picture/area_picture" "$lin" >/dev/null 2>&1
  for file in start standing-500 beats-500; do
    if [ -f "$win/$file.png" ] && [ -f "$lin/$file.png" ] && same_pixels "$win/$file.png" "$lin/$file.png"; then
      echo "      $file.png: the same pixels"
    else
      echo "      $file.png: differs or missing"
      status=1
    fi
  done
  result $status "the drawing area at the start and after 500 ticks equals the Linux build's"
}

check_version() {
  local windows linux
  windows=$(wine "$1" --version 2>/dev/null | tr -d '\r')
  linux=$("$out/linux/app/korvalis" --version)
  echo "      Windows: $windows; Linux: $linux"
  [ "$windows" = "korvalis $version" ] && [ "$linux" = "$windows" ]
  result $? "--version says the same on both"
}

check_zip() {
  local unpacked=$work/zip
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  unzip -q "$out/korvalis-$version-windows-x64.zip" -d "$unpacked"
  local exe=$unpacked/korvalis-$version/korvalis.exe
  [ -f "$unpacked/korvalis-$version/ČTIMNE.txt" ]
  result $? "the zip holds ČTIMNE.txt under its Czech name"
  check_version "$exe"
  check_program "$exe" zip "$work/area-linux/start.png"
}

# Opens a set-up file the way a double click does (through the installed
# association) and prints how many windows titled "Korvalis" are up after
# the program settled: 1 is its window alone, 2 its window and an error box.
windows_after_opening() {
  local file=$1 count
  wine cmd /c start "" "$(winepath -w "$file")" >/dev/null 2>&1 &
  if window_appears 60 >/dev/null; then
    sleep 4
    count=$(xdotool search --onlyvisible --name '^Korvalis$' 2>/dev/null | wc -l)
  else
    count=0
  fi
  wineserver -k 2>/dev/null
  wait 2>/dev/null
  echo "$count"
}

# A set-up whose file name no ANSI code page spells whole opens with no error
# box; the same name holding a broken set-up shows one, so the check can tell.
check_setup_file_opens() {
  local file="$work/vlna-λ-ř.korvalis"
  cat >"$file" <<'SETUP'
{
    "format": "korvalis-setup",
    "version": 1,
    "wave1": {"amplitude": 80, "wavelength": 120, "phase": 10, "speed": 2},
    "wave2": {"amplitude": 40, "wavelength": 100, "phase": 0, "speed": 1},
    "direction": 1,
    "baselines": 2,
    "shown": {"wave1": true, "wave2": true, "result": true},
    "running": false,
    "offsets": {"wave1": 30, "wave2": -20}
}
SETUP
  local good bad
  good=$(windows_after_opening "$file")
  printf '{"format": "korvalis-setup"' >"$file"
  bad=$(windows_after_opening "$file")
  echo "      windows up: $good for the set-up, $bad for the broken one"
  [ "$good" = 1 ] && [ "$bad" = 2 ]
  result $? "a double-clicked set-up with a Czech and Greek name opens without an error; a broken one gets the box"
}

check_msi() {
  local msi=$out/korvalis-$version-x64.msi
  local installed="$WINEPREFIX/drive_c/Program Files/Korvalis"
  # Windows puts a per-machine entry into the common Start menu; Wine puts it
  # into the user's.
  local menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvalis.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Korvalis.lnk")
  wine msiexec /x "$(winepath -w "$msi")" /qn >/dev/null 2>&1
  wine msiexec /i "$(winepath -w "$msi")" /qn >"$work/msi-install.log" 2>&1
  local status=$?
  wineserver -w
  [ $status -eq 0 ] && [ -f "$installed/korvalis.exe" ] && [ -f "$installed/platforms/qwindows.dll" ]
  result $? "msiexec /i /qn installs under Program Files"
  [ -f "${menus[0]}" ] || [ -f "${menus[1]}" ]
  result $? "the Start menu entry exists"
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    grep -q 'DisplayName.*Korvalis'
  result $? "the uninstall entry exists"
  wine reg query 'HKLM\Software\Classes\.korvalis' 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ.*Korvalis\.Setup' &&
    wine reg query 'HKLM\Software\Classes\Korvalis.Setup\shell\open\command' 2>/dev/null | tr -d '\r' |
    grep -qF 'Program Files\Korvalis\korvalis.exe" "%1"'
  result $? "a .korvalis file opens in the installed program"
  check_setup_file_opens
  check_program "$installed/korvalis.exe" msi
  wine msiexec /x "$(winepath -w "$msi")" /qn >/dev/null 2>&1
  wineserver -w
  [ ! -f "$installed/korvalis.exe" ] && [ ! -f "${menus[0]}" ] && [ ! -f "${menus[1]}" ]
  result $? "msiexec /x /qn removes it again"
  ! wine reg query 'HKLM\Software\Classes\.korvalis' >/dev/null 2>&1
  result $? "and the .korvalis association with it"
}

build_linux_reference() {
  # The Linux build of the same sources, for the pictures and the version.
  cmake -S "$root" -B "$out/linux" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DKORVALIS_BUILD_BENCH=OFF -DKORVALIS_BUILD_TOOLS=OFF >/dev/null &&
    nice -n 19 cmake --build "$out/linux" -j "${KORVALIS_JOBS:-2}" --target area_picture korvalis >/dev/null
}

mkdir -p "$work"
start=$(date +%s)
build_linux_reference || { echo "FAIL  the Linux reference build"; exit 1; }
start_xvfb
start_wine
check_area_pictures
check_zip
check_msi
check_tests tests/wave/wave_tests.exe
for suite in raster/raster widgets/widgets widgets/error_box frame/frame window/window window/display \
  picture/projector physics/physics lesson/lesson; do
  check_tests "tests/${suite}_tests.exe"
done
echo "Wine checks: $failures failed, in $(( $(date +%s) - start )) s"
[ $failures -eq 0 ]
