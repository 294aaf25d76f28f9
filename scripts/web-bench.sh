#!/usr/bin/env bash
# The model's benchmarks compiled to WebAssembly and run under Node.js: what
# the software x87 type's sine (sine_bench, the default) and the rows of a
# frame (wave_bench) cost in the browser's engine. Google Benchmark is built
# once from Debian's benchmark source into ~/.cache/korvalis. Run
# `bash scripts/web.sh` once before (emscripten, the deb-src entry); further
# arguments go to the benchmark, for example
#
#   bash scripts/web-bench.sh --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#   bash scripts/web-bench.sh wave_bench --benchmark_filter=FrameRows
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${KORVALIS_JOBS:-$(nproc)}
cache=${KORVALIS_CACHE:-$HOME/.cache/korvalis}
out=$root/build-web/bench
bench=sine_bench
case ${1:-} in
  sine_bench | wave_bench) bench=$1; shift ;;
esac
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export NODE_PATH=/usr/share/nodejs

log() { printf '== %s\n' "$*" >&2; }

if ! command -v emcc >/dev/null || ! dpkg-query -W libbenchmark-dev >/dev/null 2>&1; then
  echo "emscripten or libbenchmark-dev is missing: run scripts/setup.sh and scripts/web.sh first" >&2
  exit 1
fi

version=$(dpkg-query -W -f='${Version}' libbenchmark-dev)
emcc_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
prefix=$cache/benchmark-wasm-$version-$emcc_version

# Google Benchmark of Debian's version and patches, static, for WebAssembly.
if [ ! -f "$prefix/.complete" ]; then
  src=$cache/src-benchmark
  if [ "$(cat "$src/.version" 2>/dev/null)" != "$version" ]; then
    rm -rf "$src" && mkdir -p "$src"
    log "fetching the source of benchmark $version"
    (cd "$src" && apt-get source -q "benchmark=$version" >&2)
    echo "$version" > "$src/.version"
  fi
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d | head -n1)
  build=$cache/build-benchmark-wasm
  log "building Google Benchmark for WebAssembly"
  rm -rf "$build" "$prefix"
  # Without git the source cannot name its version: GIT_VERSION=0.0.0 takes
  # the project's own.
  cmake -S "$dir" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DGIT_VERSION=0.0.0 -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF >/dev/null
  nice -n 19 cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  touch "$prefix/.complete"
  rm -rf "$build"
fi

log "building $bench for WebAssembly"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DKORVALIS_BUILD_UI=OFF -DKORVALIS_TESTS=OFF -DKORVALIS_BUILD_BENCH=ON -DKORVALIS_BUILD_TOOLS=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
nice -n 19 cmake --build "$out" -j "$jobs" --target "$bench"
node --no-experimental-fetch "$out/bench/$bench.js" "$@"
