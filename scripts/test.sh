#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a release
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --timeout 600

# The model and its tests once more on the software type of the x87 format,
# which the browser's build uses (on x86 the traces use the x87 itself).
cmake -S . -B build-soft-model -DCMAKE_BUILD_TYPE=Release -DKORVALIS_SOFT_EXTENDED=ON -DKORVALIS_BUILD_UI=OFF \
  -DKORVALIS_BUILD_BENCH=OFF
cmake --build build-soft-model -j"$jobs"
ctest --test-dir build-soft-model --output-on-failure --timeout 600

# Sanitizer run: UBSan aborts on its first report. Leaks are checked by a test
# of its own, with the windowing libraries' own allocations set aside.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALIS_SANITIZE=ON -DKORVALIS_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --timeout 600 --label-exclude 'e2e|leak'
# The leak test turns LeakSanitizer on for itself, with tests/leak/lsan.supp.
UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --timeout 600 --label-regex leak

# The Windows build and its checks under Wine, once Qt for Windows is in the
# cache; building that Qt takes too long for every run (bash scripts/windows.sh).
if qt=$(bash scripts/windows.sh --qt-path 2>/dev/null) && [ -n "$qt" ]; then
  bash scripts/windows.sh --test
else
  echo "Windows checks skipped: no Qt for Windows in ~/.cache/korvalis (bash scripts/windows.sh builds it)"
fi

# The browser build and its checks in chromium, once Qt for WebAssembly is in
# the cache (bash scripts/web.sh builds it).
if qt=$(bash scripts/web.sh --qt-path 2>/dev/null) && [ -n "$qt" ]; then
  bash scripts/web.sh --test
else
  echo "Browser checks skipped: no Qt for WebAssembly in ~/.cache/korvalis (bash scripts/web.sh builds it)"
fi
