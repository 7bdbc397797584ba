#!/bin/sh
# RunIsolated.sh <build registry folder> <scratch root> <program> [arguments...]
# Runs one test program with a registry store and a runtime folder of its own, so that what one
# test leaves behind (an allow-list, a listener's socket, a dialer's state) cannot reach another.
# The store starts as a copy of the build's, which holds the servers the build registered.
# Every test case runs through here, so it starts as few processes as it can: one mkdir, one cp
# and one rm around the program.
set -u
registry=$1
root=$2
shift 2
[ -d "$root" ] || mkdir -p "$root" || exit 1
# A folder of this shell's own: mkdir without -p fails on a name left behind by a killed run
# whose process number came round again, and the next name is tried.
n=0
until mkdir -m 700 "$root/run.$$.$n" "$root/run.$$.$n/config" "$root/run.$$.$n/runtime" 2>/dev/null; do
    n=$((n + 1))
    [ "$n" -lt 100 ] || exit 1
done
scratch="$root/run.$$.$n"
trap 'rm -rf "$scratch"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
if [ -d "$registry" ]; then
    cp -R "$registry/." "$scratch/config/"
fi
# python3 as the build found it (see tests/support/CMakeLists.txt), ahead of a version manager's
# shim that would take more than half a second to find it again for every run.
if [ -d "$root/bin" ]; then
    PATH="$root/bin:$PATH"
    export PATH
fi
XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" "$@"
