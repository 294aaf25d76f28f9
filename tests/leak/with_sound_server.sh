#!/usr/bin/env bash
# Runs a command with a PulseAudio server of its own, whose one sink plays
# into nothing, and exits with the command's status. The server's socket,
# runtime and state lie in a folder of its own, so that it meets no other
# server, also as root.
#   bash with_sound_server.sh COMMAND [ARGUMENTS...]
set -euo pipefail

# Without PulseAudio (a PipeWire desktop keeps its own server) the run skips.
command -v pulseaudio >/dev/null && command -v pactl >/dev/null || exit 77

workdir=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT

export PULSE_SERVER="unix:$workdir/native"
XDG_RUNTIME_DIR=$workdir HOME=$workdir PULSE_RUNTIME_PATH=$workdir/runtime PULSE_STATE_PATH=$workdir/state \
  ASAN_OPTIONS= LSAN_OPTIONS= \
  pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes \
  -L "module-native-protocol-unix socket=$workdir/native auth-anonymous=1" \
  -L "module-null-sink sink_name=korvalis_leak rate=48000 channels=1" 2>"$workdir/server.log" &
server_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "with_sound_server: PulseAudio did not start:" >&2
  cat "$workdir/server.log" >&2
  exit 2
fi

status=0
XDG_RUNTIME_DIR=$workdir "$@" || status=$?
exit "$status"
