#!/usr/bin/env bash
# Runs the soak test; it starts a virtual X server of its own.
#   bash tools/soak/soak.sh [--build DIR] [--minutes N | --seconds N] [--seed N] [--rate N]
# DIR is the build folder holding tools/soak/korvalis_soak (default: build).
# Exits 0 on PASS; a crash of the program is a FAIL too.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build
if [ "${1:-}" = --build ]; then
  build=$2
  shift 2
fi
program=$build/tools/soak/korvalis_soak
if [ ! -x "$program" ]; then
  echo "soak: $program is missing; build it first (cmake --build $build)" >&2
  exit 2
fi

status=0
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} "$program" "$@" || status=$?
if [ "$status" -gt 128 ]; then
  echo "FAIL: korvalis_soak died of signal $((status - 128))"
fi
exit "$status"
