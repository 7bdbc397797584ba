#!/usr/bin/env bash
# Builds everything and runs every test. Optional arguments go to ctest (for example -L mbus).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)" "$@"
