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
work=$out/checks
failures=0

# A Wine of this build folder's own: the checks install, remove and stop
# Wine's programs, which would disturb another build's checks running at the
# same time in a shared prefix.
export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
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
# client area (8, 72 below the 22 px of the menu bar), against the Linux
# build's picture: no pixel may differ.
compare_screen_area() {
  local id=$1 reference=$2 name=$3 x y X=0 Y=0 WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
  x=$((X + 8))
  y=$((Y + 22 + 72))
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
  python3 "$root/scripts/windows-zip.py" check "$out/korvalis-$version-windows-x64.zip" ČTIMNE.txt
  result $? "every name in the zip is flagged as UTF-8"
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

# --- The MSI --------------------------------------------------------------------

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# How many entries named Korvalis the uninstall list holds, per machine and
# per user together, and the version of the last one.
uninstall_entries() {
  local hive
  for hive in HKLM HKCU; do
    wine reg query "$hive\\$uninstall_key" /s 2>/dev/null | tr -d '\r'
  done | awk '/^HKEY/ {name = ""} /DisplayName/ && /Korvalis/ {name = 1; n++}
    name && /DisplayVersion/ {version = $NF} END {printf "%d %s\n", n, version}'
}

msiexec_quietly() {
  wine msiexec "$@" /qn >>"$work/msi.log" 2>&1
  local status=$?
  wineserver -w
  return $status
}

# An MSI of the same files under another version, as an older or a newer
# build would be.
msi_of_version() {
  bash "$root/scripts/windows-msi.sh" "$out/stage/korvalis-$version" "$1" \
    "$out/build/data/icons/korvalis.ico" "$work/korvalis-$1.msi" 2>>"$work/msi.log"
  echo "$work/korvalis-$1.msi"
}

check_msi() {
  local msi=$out/korvalis-$version-x64.msi
  local installed="$WINEPREFIX/drive_c/Program Files/Korvalis"
  # Windows puts a per-machine entry into the common Start menu; Wine puts it
  # into the user's.
  local menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvalis.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Korvalis.lnk")
  local older newer entries status
  older=$(msi_of_version 0.9.0)
  newer=$(msi_of_version 99.0.0)
  : >"$work/msi.log"
  msiexec_quietly /x "$(winepath -w "$msi")"
  msiexec_quietly /i "$(winepath -w "$msi")"
  status=$?
  [ $status -eq 0 ] && [ -f "$installed/korvalis.exe" ] && [ -f "$installed/platforms/qwindows.dll" ]
  result $? "msiexec /i /qn installs under Program Files"
  [ -f "${menus[0]}" ] || [ -f "${menus[1]}" ]
  result $? "the Start menu entry exists"
  entries=$(uninstall_entries)
  [ "$entries" = "1 $version" ]
  result $? "the uninstall list holds one entry, of $version (entries, version: $entries)"
  wine reg query 'HKLM\Software\Classes\.korvalis' 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ.*Korvalis\.Setup' &&
    wine reg query 'HKLM\Software\Classes\Korvalis.Setup\shell\open\command' 2>/dev/null | tr -d '\r' |
    grep -qF 'Program Files\Korvalis\korvalis.exe" "%1"'
  result $? "a .korvalis file opens in the installed program"
  check_setup_file_opens
  check_program "$installed/korvalis.exe" msi

  # Again, watching the screen: /qn shows no window.
  wine msiexec /i "$(winepath -w "$msi")" /qn >>"$work/msi.log" 2>&1 &
  local pid=$! seen=0
  while kill -0 "$pid" 2>/dev/null; do
    [ -n "$(xdotool search --onlyvisible --name '.' 2>/dev/null | head -n1)" ] && seen=1
    sleep 0.1
  done
  wait "$pid"
  status=$?
  wineserver -w
  entries=$(uninstall_entries)
  [ $status -eq 0 ] && [ "$entries" = "1 $version" ] && [ -f "$installed/korvalis.exe" ]
  result $? "installing the same MSI again leaves one entry (entries, version: $entries)"
  [ $seen -eq 0 ]
  result $? "msiexec /qn shows no window"

  msiexec_quietly /x "$(winepath -w "$msi")"
  msiexec_quietly /i "$(winepath -w "$older")"
  msiexec_quietly /i "$(winepath -w "$msi")"
  status=$?
  entries=$(uninstall_entries)
  [ $status -eq 0 ] && [ "$entries" = "1 $version" ]
  result $? "$version over 0.9.0 replaces it: one entry (entries, version: $entries)"

  msiexec_quietly /i "$(winepath -w "$older")"
  status=$?
  entries=$(uninstall_entries)
  [ $status -ne 0 ] && [ "$entries" = "1 $version" ] && [ -f "$installed/korvalis.exe" ]
  result $? "0.9.0 over $version is refused (exit $status) and changes nothing (entries, version: $entries)"
  msiexec_quietly /i "$(winepath -w "$older")" /l*v "$(winepath -w "$work/downgrade.log")"
  msiexec_quietly /i "$(winepath -w "$newer")"
  entries=$(uninstall_entries)
  [ "$entries" = "1 99.0.0" ]
  result $? "a newer version over $version replaces it (entries, version: $entries)"
  msiexec_quietly /x "$(winepath -w "$newer")"

  msiexec_quietly /x "$(winepath -w "$msi")"
  [ ! -f "$installed/korvalis.exe" ] && [ ! -f "${menus[0]}" ] && [ ! -f "${menus[1]}" ] &&
    [ "$(uninstall_entries)" = "0 " ]
  result $? "msiexec /x /qn removes it again"
  ! wine reg query 'HKLM\Software\Classes\.korvalis' >/dev/null 2>&1
  result $? "and the .korvalis association with it"
  check_msi_per_user "$msi"
  check_msi_dialog "$msi"
}

# The same MSI for one user, without an administrator: the user's programs
# folder, the association and the Start menu entry of that user only.
check_msi_per_user() {
  local msi=$1
  local installed="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Korvalis"
  local machine="$WINEPREFIX/drive_c/Program Files/Korvalis"
  local entries status
  msiexec_quietly /i "$(winepath -w "$msi")" ALLUSERS=2 MSIINSTALLPERUSER=1
  status=$?
  entries=$(uninstall_entries)
  [ $status -eq 0 ] && [ -f "$installed/korvalis.exe" ] && [ ! -e "$machine" ] && [ "$entries" = "1 $version" ]
  result $? "MSIINSTALLPERUSER=1 installs into the user's programs folder, one entry (entries, version: $entries)"
  wine reg query 'HKCU\Software\Classes\Korvalis.Setup\shell\open\command' 2>/dev/null | tr -d '\r' |
    grep -qF 'AppData\Local\Programs\Korvalis\korvalis.exe" "%1"' &&
    ! wine reg query 'HKLM\Software\Classes\.korvalis' >/dev/null 2>&1
  result $? "the per-user association is the user's (HKCU), none for the machine"
  check_program "$installed/korvalis.exe" msi-per-user
  msiexec_quietly /i "$(winepath -w "$msi")"
  entries=$(uninstall_entries)
  [ "$entries" = "1 $version" ] && [ ! -e "$machine" ]
  result $? "installing it again, with no options, stays per user: one entry (entries, version: $entries)"
  msiexec_quietly /x "$(winepath -w "$msi")"
  [ ! -e "$installed/korvalis.exe" ] && [ "$(uninstall_entries)" = "0 " ] &&
    ! wine reg query 'HKCU\Software\Classes\.korvalis' >/dev/null 2>&1
  result $? "msiexec /x removes the per-user install and its association"
}

# The installer's dialog on the screen, once it is another than the last one.
dialog_after() {
  local last=$1 id
  for ((i = 0; i < 60; i++)); do
    id=$(xdotool search --onlyvisible --name '^Instalace programu Korvalis' 2>/dev/null | head -n1)
    if [ -n "$id" ] && [ "$id" != "$last" ]; then
      sleep 1
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

answer_dialog() {
  local id=$1 name=$2
  local X=0 Y=0 WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/msi-dialog-$name.png" 2>/dev/null
  xdotool windowfocus "$id" 2>/dev/null
  xdotool key --window "$id" Return
}

# A double click: welcome, folder, progress, done, each answered with Enter
# as a user would. The progress dialog, whose Enter would cancel, has a title
# of its own, which the search passes over.
check_msi_dialog() {
  local msi=$1 installed="$WINEPREFIX/drive_c/Program Files/Korvalis"
  local welcome folder done shown=()
  wine msiexec /i "$(winepath -w "$msi")" >>"$work/msi.log" 2>&1 &
  local pid=$!
  if welcome=$(dialog_after ""); then
    shown+=(welcome)
    answer_dialog "$welcome" welcome
    if folder=$(dialog_after "$welcome"); then
      shown+=(folder)
      answer_dialog "$folder" folder
      # The progress dialog has a title of its own, so this is the last one.
      if done=$(dialog_after "$folder"); then
        shown+=(done)
        answer_dialog "$done" done
      fi
    fi
  fi
  # A dialog left unanswered would keep the installer waiting.
  [ "${shown[*]}" = "welcome folder done" ] || wineserver -k
  wait "$pid"
  local status=$?
  wineserver -w
  [ "${shown[*]}" = "welcome folder done" ] && [ $status -eq 0 ] && [ -f "$installed/korvalis.exe" ]
  result $? "a double click shows the welcome, folder and done dialogs and installs (shown: ${shown[*]:-none})"
  msiexec_quietly /x "$(winepath -w "$msi")"
}

# --- Signing ------------------------------------------------------------------

# The signing step with a throwaway self-signed certificate made here (its key
# lives in the checks' folder only): the signed exe and MSI verify against
# it, and the signed exe still runs.
check_signing() {
  local folder=$work/signing
  rm -rf "$folder"
  mkdir -p "$folder"
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$folder/key.pem" -out "$folder/certificate.pem" -days 1 \
    -subj "/CN=Korvalis test signing" -addext extendedKeyUsage=codeSigning >/dev/null 2>&1 &&
    openssl pkcs12 -export -inkey "$folder/key.pem" -in "$folder/certificate.pem" -out "$folder/test.pfx" \
      -passout pass:zkouska >/dev/null 2>&1
  cp "$out/stage/korvalis-$version/korvalis.exe" "$folder/"
  cp "$out/korvalis-$version-x64.msi" "$folder/korvalis.msi"
  local status=0 file
  KORVALIS_SIGN_PFX=$folder/test.pfx KORVALIS_SIGN_PASSWORD=zkouska \
    bash "$root/scripts/windows-sign.sh" "$folder/korvalis.exe" "$folder/korvalis.msi" 2>"$folder/sign.log" || status=1
  for file in korvalis.exe korvalis.msi; do
    osslsigncode verify -CAfile "$folder/certificate.pem" -in "$folder/$file" >"$folder/verify-$file.log" 2>&1 || status=1
  done
  rm -f "$folder/key.pem" "$folder/test.pfx"
  # The signed exe beside the DLLs it needs.
  cp "$folder/korvalis.exe" "$out/stage/korvalis-$version/korvalis-signed.exe"
  [ "$(wine "$out/stage/korvalis-$version/korvalis-signed.exe" --version 2>/dev/null | tr -d '\r')" = "korvalis $version" ] ||
    status=1
  rm -f "$out/stage/korvalis-$version/korvalis-signed.exe"
  result $status "signing with a throwaway certificate: the exe and the MSI verify, the signed exe runs"
}

# --- A laptop's scale ---------------------------------------------------------------

# The probe window (Ctrl and a click in the middle of the drawing area, at
# 8 + 496, 22 + 72 + 272 of the window's 1014 pixels' width) and the keys
# window (F1): each on the screen with the frame that Wine draws, as the
# main window is.
tool_windows_on_screen() {
  local main=$1 dpi=$2 window off=0 X=0 Y=0 WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null)"
  xdotool mousemove $((X + 504 * WIDTH / 1014)) $((Y + 366 * WIDTH / 1014)) keydown ctrl click 1 keyup ctrl
  sleep 2
  xdotool windowfocus "$main" 2>/dev/null
  xdotool key --window "$main" F1
  sleep 2
  import -window root "$work/dpi-$dpi-tools.png" 2>/dev/null
  while IFS= read -r window; do
    [ "$window" = "$main" ] && continue
    X=0 Y=0 WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
    echo "        $(xdotool getwindowname "$window"): $WIDTH × $HEIGHT at $X, $Y"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1920 ] || [ $((Y + HEIGHT)) -gt 1080 ]; then
      off=1
    fi
  done < <(xdotool search --onlyvisible --name 'Korvalis' 2>/dev/null)
  return $off
}

# Windows at 144 and 192 DPI (150 %, 200 %) on a 1920 × 1080 screen of its own:
# the whole window on the screen, drawn smaller than the system's scale but
# not smaller than the screen needs; the screenshots show it whole, without
# a scroll bar.
check_dpi_fit() {
  local saved_display=$DISPLAY fifo=$work/displayfd-dpi dpi id status=0 size pid
  local X=0 Y=0 WIDTH=0 HEIGHT=0
  wineserver -k 2>/dev/null
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  local xvfb=$!
  local number
  read -r -t 20 number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$number
  for dpi in 96 144 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    wine "$out/stage/korvalis-$version/korvalis.exe" >"$work/dpi-$dpi.log" 2>&1 &
    local pid=$!
    if id=$(window_appears 60); then
      sleep 2
      X=0 Y=0 WIDTH=0 HEIGHT=0
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
      import -window root "$work/dpi-$dpi.png" 2>/dev/null
      size="$WIDTH × $HEIGHT at $X, $Y"
      [ "$WIDTH" -gt 0 ] || status=1
      tool_windows_on_screen "$id" "$dpi" || status=1
      if [ "$dpi" = 96 ]; then
        unscaled_width=$WIDTH unscaled_height=$HEIGHT
      elif [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1920 ] || [ $((Y + HEIGHT)) -gt 1080 ] ||
        [ $((WIDTH * 10)) -lt $((unscaled_width * 12)) ]; then
        # Off the screen, or drawn smaller than the screen needs (150 % and
        # 200 % come to about 130 % to 140 % here).
        status=1
      fi
    else
      size="no window"
      status=1
    fi
    echo "      $dpi DPI: $size"
    wineserver -k 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
  wineserver -w
  kill "$xvfb" 2>/dev/null
  export DISPLAY=$saved_display
  result $status "at 144 and 192 DPI on 1920 × 1080 the whole window is on the screen, without scrolling, and so are its probe and keys windows, at 96 DPI too"
}

# --- Sound ------------------------------------------------------------------------

# The Linux build's sound tests with the Windows program under Wine, whose
# sound goes to the test's own PulseAudio server: the beats recorded from
# the null sink beat at the probe window's period, within 1 %; without a
# sound server the item is disabled.
check_sound() {
  local runner=$work/wine-korvalis
  cat >"$runner" <<RUNNER
#!/usr/bin/env bash
export WINEPREFIX="$WINEPREFIX" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM WINEPATH
# A Wine of an earlier test may still stand on an X display now gone.
wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
# Without a window manager nothing gives Wine's window the keyboard, as a
# user's click would: the window titled Korvalis of this process gets it.
(
  for _ in \$(seq 160); do
    id=\$(xdotool search --onlyvisible --pid \$\$ --name '^Korvalis\$' 2>/dev/null | head -n1)
    if [ -n "\$id" ]; then
      xdotool windowfocus "\$id" 2>/dev/null
      [ "\$(xdotool getwindowfocus 2>/dev/null)" = "\$id" ] && exit 0
    fi
    sleep 0.25
  done
) >/dev/null 2>&1 &
exec wine "$out/stage/korvalis-$version/korvalis.exe" "\$@"
RUNNER
  chmod +x "$runner"
  local log=$work/sound.log
  KORVALIS_E2E_PROGRAM=$runner "$out/linux/tests/e2e/e2e_tests" \
    --gtest_filter='SoundE2eTest.Beats*:SoundWithoutServerE2eTest.*' --gtest_output="xml:$work/sound.xml" >"$log" 2>&1
  local status=$?
  grep -E '^\[  (PASSED|FAILED)  \]' "$log" | sed 's/^/      /'
  grep -oE '(beat_period_heard_s|beat_period_printed_s|ticks_per_second)" value="[0-9.]+' "$work/sound.xml" 2>/dev/null |
    sed 's/" value="/ = /; s/^/      /'
  result $status "the probe heard under Wine: the beats' period within 1 % of the probe window's; no sound server, the item is disabled"
  wineserver -k 2>/dev/null
}

build_linux_reference() {
  # The Linux build of the same sources, for the pictures and the version.
  cmake -S "$root" -B "$out/linux" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DKORVALIS_BUILD_BENCH=OFF -DKORVALIS_BUILD_TOOLS=OFF >/dev/null &&
    nice -n 19 cmake --build "$out/linux" -j "${KORVALIS_JOBS:-$(nproc)}" --target area_picture korvalis e2e_tests >/dev/null
}

mkdir -p "$work"
start=$(date +%s)
build_linux_reference || { echo "FAIL  the Linux reference build"; exit 1; }
start_xvfb
start_wine
check_area_pictures
check_zip
check_msi
check_signing
check_dpi_fit
check_sound
check_tests tests/wave/wave_tests.exe
for suite in raster/raster widgets/widgets widgets/error_box frame/frame window/window window/display \
  picture/projector physics/physics lesson/lesson; do
  check_tests "tests/${suite}_tests.exe"
done
echo "Wine checks: $failures failed, in $(( $(date +%s) - start )) s"
[ $failures -eq 0 ]
