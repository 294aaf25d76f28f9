#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with Qt on its X11
# platform, and exits with the command's status.
#   bash on_xvfb.sh COMMAND [ARGUMENTS...]
# Xvfb chooses a free display itself, so that runs side by side never clash.
set -euo pipefail

workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
if [ ! -s "$workdir/display" ]; then
  echo "on_xvfb: Xvfb did not start:" >&2
  cat "$workdir/xvfb.log" >&2
  exit 2
fi

status=0
XDG_RUNTIME_DIR=$workdir DISPLAY=:$(head -n1 "$workdir/display") QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
