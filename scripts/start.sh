#!/usr/bin/env bash
# Installs what is missing, builds Korvalis and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target korvalis
exec ./build/app/korvalis
