#!/usr/bin/env bash
# The moving picture of the Windows build under Wine against a plain Qt
# window that repaints the same rows (korvalis_plain_repaint), in turns on an
# Xvfb of their own: both waves at speed 60, the processor time of the
# program and of Xvfb from /proc over each sample, in % of one core.
# usage: bash tools/measure/wine-repaint.sh [BUILD_WINDOWS] [SECONDS] [ROUNDS]
#   BUILD_WINDOWS: the output folder of scripts/windows.sh (build-windows)
# Run scripts/windows.sh first; this builds the plain window into its build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(cd "${1:-$root/build-windows}" && pwd)
seconds=${2:-10}
rounds=${3:-3}
stage=$(ls -d "$out"/stage/korvalis-* | head -1)
[ -f "$stage/korvalis.exe" ] || { echo "no Windows build in $out: run bash scripts/windows.sh"; exit 1; }
cmake -DKORVALIS_BUILD_TOOLS=ON "$out/build" >/dev/null
cmake --build "$out/build" --target korvalis_plain_repaint >/dev/null
cp "$out/build/tools/measure/korvalis_plain_repaint.exe" "$stage/"

export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/fast.korvalis" <<'SETUP'
{
    "format": "korvalis-setup",
    "version": 1,
    "wave1": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 60},
    "wave2": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 60},
    "direction": 0,
    "baselines": 0,
    "shown": {"wave1": true, "wave2": true, "result": true},
    "running": true,
    "offsets": {"wave1": 0, "wave2": 0}
}
SETUP
ticks=$(getconf CLK_TCK)
busy() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
share() { awk -v a="$1" -v b="$2" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * (b - a) / t / s }'; }

# One sample: the program started under Wine (a set-up file by its Wine
# name, drive Z: being the root), 6 s to settle, then the sample.
sample() {
  local exe=$1 argument=${2:-} fifo=$work/displayfd number pid xvfb p0 x0 p1 x1
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb=$!
  read -r number < "$fifo"
  DISPLAY=:$number wine "$stage/$exe" $argument >/dev/null 2>&1 &
  sleep 6
  pid=$(pgrep -n -f "$exe" || true)
  [ -n "$pid" ] || { echo "$exe did not start"; kill "$xvfb"; return 1; }
  p0=$(busy "$pid"); x0=$(busy "$xvfb")
  sleep "$seconds"
  p1=$(busy "$pid"); x1=$(busy "$xvfb")
  DISPLAY=:$number wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  echo "$(share "$p0" "$p1") $(share "$x0" "$x1")"
}

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  read -r program programX < <(sample korvalis.exe "Z:$work/fast.korvalis")
  read -r plain plainX < <(sample korvalis_plain_repaint.exe)
  ratio=$(awk -v a="$program" -v b="$plain" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  echo "round $round: korvalis $program % (Xvfb $programX %), plain Qt window $plain % (Xvfb $plainX %), ratio $ratio"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
