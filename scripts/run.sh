#!/usr/bin/env bash
# Builds everything, lists the programs a user starts, and starts the main program once it is
# built.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"

# Program, what it is, how to start it. Tests, benchmarks, build tools and data stay out.
PROGRAMS=(
    "TBQ|the device manager: workspaces, device settings, programs and read-outs|$BUILD/bin/TBQ"
    "ZukVediduzUdorore|the log monitor: shows the log lines of the system's programs|$BUILD/bin/ZukVediduzUdorore [-i <registry key>]"
    "devicesim|a whole simulated unit on 127.0.0.1, to try the programs without a unit|$BUILD/bin/devicesim [--port N] [--password TEXT] [--no-search | --search-address A] [--request-log FILE] [--idle-limit S]"
    "regsvr|registers a device server or control in the registry store (/u removes it)|$BUILD/bin/regsvr [/u] <server.so>"
)
echo "Programs in $BUILD/bin:"
for entry in "${PROGRAMS[@]}"; do
    IFS='|' read -r name what how <<<"$entry"
    if [[ -x "$BUILD/bin/$name" ]]; then
        printf '  %-18s %s; start: %s\n' "$name" "$what" "$how"
    fi
done
echo "Log lines in the monitor: see \"Watching the log\" in README.md."

if [[ -x "$BUILD/bin/TBQ" ]]; then
    # The build registers its servers (the device server, the grid and progress controls, the
    # dial-up object) in the build tree's registry store; TBQ runs on the user's store, so they
    # are registered there too, from where this build keeps them.
    for server in VARDOinterface TroviListX ZukProgressCtrl ZukRAS; do
        if [[ -f "$BUILD/lib/lib$server.so" ]]; then
            "$BUILD/bin/regsvr" "$BUILD/lib/lib$server.so"
        fi
    done
    exec "$BUILD/bin/TBQ" "$@"
fi
echo "The main program TBQ is not built yet."
