#!/usr/bin/env bash
# Builds the program and the measuring tool in release mode in build-measure/
# and prints the run-time figures: ticks per second, processor time of the
# program and of Xvfb in each picture, start-up time and memory. Takes about
# two minutes. Flags go to the tool: --scale-factor F, --seconds N.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/setup.sh
cmake -S . -B build-measure -DCMAKE_BUILD_TYPE=Release -DKORVALIS_BUILD_BENCH=OFF >/dev/null
cmake --build build-measure -j"$(nproc)" --target korvalis korvalis_measure
build-measure/tools/measure/korvalis_measure build-measure/app/korvalis "$@"
