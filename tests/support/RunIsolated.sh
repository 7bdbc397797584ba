#!/bin/sh
# RunIsolated.sh <build registry folder> <scratch root> <program> [arguments...]
# Runs one test program with a registry store and a runtime folder of its own, so that what one
# test leaves behind (an allow-list, a listener's socket, a dialer's state) cannot reach another.
# The store starts as a copy of the build's, which holds the servers the build registered.
set -u
registry=$1
root=$2
shift 2
mkdir -p "$root"
scratch=$(mktemp -d "$root/run.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
if [ -d "$registry" ]; then
    cp -R "$registry/." "$scratch/config/"
fi
XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" "$@"
