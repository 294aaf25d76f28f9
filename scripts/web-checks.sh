#!/usr/bin/env bash
# The browser build's checks (bash scripts/web.sh --test runs them):
# the model's tests on WebAssembly under node, then the page in Debian's
# chromium, headless, driven by playwright-core (tests/web), against the
# Linux build's pictures of the drawing area.
#   bash scripts/web-checks.sh BUILD_WEB
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "$1" && pwd)
port=${KORVALIS_WEB_TEST_PORT:-8094}
jobs=${KORVALIS_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs

log() { printf '== %s\n' "$*" >&2; }

log "the model's tests on WebAssembly under node"
ctest --test-dir "$out/model" -j "$jobs" --output-on-failure --timeout 900

# The Linux build's pictures of the drawing area, to compare with: from the
# release build of scripts/test.sh where it is there, else from one of its own.
log "the Linux build's pictures of the drawing area"
linux=$root/build
if [ ! -f "$linux/CMakeCache.txt" ] || ! grep -q '^KORVALIS_TESTS:BOOL=ON' "$linux/CMakeCache.txt"; then
  linux=$out/linux
  cmake -S "$root" -B "$linux" -DCMAKE_BUILD_TYPE=Release -DKORVALIS_BUILD_BENCH=OFF -DKORVALIS_BUILD_TOOLS=OFF \
    -DKORVALIS_DESKTOP_FILES=OFF >/dev/null
fi
nice -n 19 cmake --build "$linux" -j "$jobs" --target area_picture
pictures=$out/linux-pictures
rm -rf "$pictures"
mkdir -p "$pictures"
QT_QPA_PLATFORM=offscreen "$linux/tests/area_picture/area_picture" "$pictures" >/dev/null
QT_QPA_PLATFORM=offscreen "$linux/tests/area_picture/area_picture" "$pictures" "$root/tests/web/stopped.korvalis" >/dev/null

# playwright-core from the project's lock file; it never downloads a browser.
log "playwright-core for the checks"
(cd "$root/tests/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)

python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.2
done

log "the page in chromium"
node "$root/tests/web/checks.mjs" "http://127.0.0.1:$port/index.html" "$pictures"
