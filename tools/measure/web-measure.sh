#!/usr/bin/env bash
# Measures the browser build in Debian's chromium (figures for the notes,
# not a test): builds the page (scripts/web.sh) and the plain Qt page that
# repaints the same rows of the drawing area at 100 Hz (korvalis_plain_repaint,
# into build-web/plain/, which the zip leaves out), serves build-web/ on
# 127.0.0.1 and runs tests/web/measure.mjs: the time to the first frame, the
# ticks a second and the main thread's busy share while both waves move,
# against the plain page's, in turns.
#   bash tools/measure/web-measure.sh [--no-build] [--rounds N] [--seconds S]
# KORVALIS_WEB_TEST_PORT: the port it serves on (8094).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-web
port=${KORVALIS_WEB_TEST_PORT:-8094}
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}

build=1
if [ "${1:-}" = --no-build ]; then
  build=0
  shift
fi
[ $build -eq 0 ] || bash "$root/scripts/web.sh"

# The same tools as scripts/web.sh's build (its stand-in for emsdk).
export NODE_PATH=/usr/share/nodejs EMSDK=$cache/emsdk-debian EMSCRIPTEN=/usr/share/emscripten
nice -n 19 cmake --build "$out/build" -j "${KORVALIS_JOBS:-$(nproc)}" --target korvalis_plain_repaint
rm -rf "$out/plain"
mkdir -p "$out/plain"
plain=$out/build/tools/measure
cp "$plain/korvalis_plain_repaint.js" "$plain/korvalis_plain_repaint.wasm" "$plain/qtloader.js" \
  "$plain/qtlogo.svg" "$out/plain/"
cp "$plain/korvalis_plain_repaint.html" "$out/plain/index.html"

(cd "$root/tests/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.2
done
node "$root/tests/web/measure.mjs" "http://127.0.0.1:$port/index.html" "http://127.0.0.1:$port/plain/index.html" "$@"
