#!/usr/bin/env bash
# Builds everything and runs every test. Optional arguments go to ctest (for example -L mbus).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"
# Many tests spend their time waiting for a device's answer or a time-out rather than computing,
# so three run per core (TEST_JOBS sets another number).
ctest --test-dir "$BUILD" --output-on-failure --parallel "${TEST_JOBS:-$(( $(nproc) * 3 ))}" "$@"
