#!/usr/bin/env bash
# Runs the soak test; it starts a virtual X server of its own.
#   bash tools/soak/soak.sh [--build DIR] [--minutes N | --seconds N] [--steps N] [--seed N] [--rate N]
#                           [--offscreen] [--no-memory-check] [--sound]
# DIR is the build folder holding tools/soak/korvalis_soak (default: build).
# --sound runs it with a PulseAudio server of its own (tests/leak/with_sound_server.sh),
# so that the probe's sound plays; without it the run has no sound output
# and the sound's item stays disabled.
# In a sanitizer build (-DKORVALIS_SANITIZE=ON) AddressSanitizer keeps only
# a small quarantine of freed memory, so that the resident memory grows only
# where memory is kept, and LeakSanitizer reports at exit what of ours is
# left (tests/leak/lsan.supp sets aside the windowing libraries' own).
# Exits 0 on PASS; a crash of the program or a report of a sanitizer is a FAIL too.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build
sound=()
arguments=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --sound) sound=(bash tests/leak/with_sound_server.sh); shift ;;
    *) arguments+=("$1"); shift ;;
  esac
done
program=$build/tools/soak/korvalis_soak
if [ ! -x "$program" ]; then
  echo "soak: $program is missing; build it first (cmake --build $build --target korvalis_soak)" >&2
  exit 2
fi
if grep -q '^KORVALIS_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=4:thread_local_quarantine_size_kb=64:detect_leaks=1:abort_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/leak/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}
  echo "sanitizer build: ASAN_OPTIONS=$ASAN_OPTIONS"
fi

status=0
"${sound[@]}" "$program" "${arguments[@]}" || status=$?
if [ "$status" -gt 128 ]; then
  echo "FAIL: korvalis_soak died of signal $((status - 128))"
fi
exit "$status"
