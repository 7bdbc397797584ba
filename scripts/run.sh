#!/usr/bin/env bash
# Builds everything and starts the main program; until it exists, says what can be run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"
if [[ -x "$BUILD/bin/TBQ" ]]; then
    exec "$BUILD/bin/TBQ" "$@"
fi
echo "The main program is not built yet. Built programs in $BUILD/bin:"
ls -1 "$BUILD/bin" 2>/dev/null || true
