#!/usr/bin/env bash
# Where the program's time goes while both waves move at speed 60 with every
# trace shown (picture (c) of the measuring tool): the program runs on an
# Xvfb of its own, the keys set the speeds, and `perf record` samples it for
# the given seconds; then the functions by their share of the samples, and
# the same for Xvfb, which puts the frames on the screen. Installs Debian's
# linux-perf when it is missing.
# Usage: bash tools/measure/profile.sh [build folder, build when missing] [seconds, 10 when missing]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
program="$build/app/korvalis"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

if [ "$(dpkg-query -W -f='${db:Status-Status}' linux-perf 2>/dev/null || true)" != installed ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends linux-perf
fi

folder=$(mktemp -d)
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${session_pid:-}" ] && kill "$session_pid" 2>/dev/null || true
  [ -n "${server_pid:-}" ] && kill "$server_pid" 2>/dev/null || true
  if [ -n "${KEEP_PROFILE:-}" ]; then mv "$folder" "$KEEP_PROFILE"; else rm -rf "$folder"; fi
}
trap cleanup EXIT

display=:$((200 + RANDOM % 300))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
server_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

dbus-run-session -- "$program" 2>/dev/null &
session_pid=$!
sleep 2
program_pid=$(pgrep -x korvalis -P "$session_pid")
# The keyboard starts on wave 1's amplitude bar: ten tabs reach the speed of
# wave 1, one more that of wave 2.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab End Tab End
sleep 1

perf record -q -F 999 -g -o "$folder/program.data" -p "$program_pid" -- sleep "$seconds" 2>/dev/null &
program_record=$!
perf record -q -F 999 -g -o "$folder/server.data" -p "$server_pid" -- sleep "$seconds" 2>/dev/null &
server_record=$!
wait "$program_record" "$server_record"

echo "== the program, by function (self) =="
perf report -i "$folder/program.data" --no-children --sort symbol --percent-limit 1 --stdio -g none 2>/dev/null \
  | grep -v '^#' | grep -v '^$'
echo "== Xvfb, by function (self) =="
perf report -i "$folder/server.data" --no-children --sort dso,symbol --percent-limit 2 --stdio -g none 2>/dev/null \
  | grep -v '^#' | grep -v '^$'
