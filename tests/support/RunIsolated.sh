#!/bin/sh
# RunIsolated.sh <build registry folder> <scratch root> <program> [arguments...]
# Runs one test program with a registry store and a runtime folder of its own, through
# zuk_run_isolated (RunIsolated.cpp), which the build puts into <scratch root>/bin.
exec "$2/bin/zuk_run_isolated" "$@"
