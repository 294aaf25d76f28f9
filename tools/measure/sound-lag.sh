#!/usr/bin/env bash
# How far the probe's sound lags behind the picture: plays the beats set-up
# into a sound server of its own that plays into nothing, and reads what the
# server says of the program's stream ten times, a second apart: the samples
# buffered ahead of the sink ("Buffer Latency") and the sink's own delay
# ("Sink Latency"). A change reaches the stream at the next tick (at most
# 10 ms) and is heard after both.
# Usage: bash tools/measure/sound-lag.sh [build folder, build when missing]
set -euo pipefail
build=${1:-build}
program="$build/app/korvalis"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
folder=$(mktemp -d)
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${server_pid:-}" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT
export PULSE_SERVER="unix:$folder/native"
XDG_RUNTIME_DIR=$folder HOME=$folder PULSE_RUNTIME_PATH=$folder/runtime PULSE_STATE_PATH=$folder/state \
  pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes \
  -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" \
  -L "module-null-sink sink_name=korvalis_lag rate=48000 channels=1" 2>/dev/null &
server_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

cat > "$folder/play.sh" <<'INNER'
"$1" 2>/dev/null &
echo $! > "$2"
sleep 2
xdotool key Menu; sleep 0.3
xdotool key Up Up Up Up Right Down Down Down Return; sleep 0.3   # the beats set-up, above the set-up files' three items
xdotool key ctrl+m; sleep 1                             # hear the probe
for i in $(seq 10); do
  pactl list sink-inputs | awk '/Buffer Latency/ {b=$3} /Sink Latency/ {s=$3}
    END {if (b == "") {print "no sound stream: the program is not playing"; exit 1}
         printf "buffer %.1f ms, sink %.1f ms, together %.1f ms\n", b/1000, s/1000, (b+s)/1000}'
  sleep 1
done
kill "$(cat "$2")"
INNER
xvfb-run -a bash "$folder/play.sh" "$program" "$folder/pid"
