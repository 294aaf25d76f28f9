#!/usr/bin/env bash
# Installs what building, running and testing Korvalis needs on Debian 12,
# and only what is missing, so that a second run costs seconds.
set -euo pipefail

packages=(
  g++ make cmake pkgconf
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libgl-dev qt6-qpa-plugins fonts-liberation zlib1g-dev
  qt6-multimedia-dev libpulse-dev pulseaudio-utils libgif-dev libqrcodegen-dev zbar-tools poppler-utils
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick librsvg2-bin libxcb1-dev
  desktop-file-utils shared-mime-info appstream dpkg-dev file valgrind openbox dbus-daemon
)
# The sound tests start a PulseAudio server of their own. A desktop whose
# sound server is PipeWire keeps it: PulseAudio installed beside it would
# contend for the user's sound socket; those tests then skip.
# The test that opens the probe's CSV file in LibreOffice needs it (about
# 90 MB to download); it skips without it, so it is installed only on asking:
# KORVALIS_SPREADSHEET_TEST=1 scripts/setup.sh
[ "${KORVALIS_SPREADSHEET_TEST:-0}" = 1 ] && packages+=(libreoffice-calc-nogui unzip)
pipewire=$(dpkg-query -W -f='${db:Status-Status}' pipewire-pulse 2>/dev/null || true)
[ "$pipewire" = installed ] || packages+=(pulseaudio)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
