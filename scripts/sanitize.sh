#!/usr/bin/env bash
# Builds the two sanitizer configurations and runs their tests; any report fails its test.
#   build-asan (-DSANITIZE=ON): address and undefined behaviour, the whole suite;
#   build-tsan (-DSANITIZE=thread): threads, the labels whose code runs threads of its own;
#   build-clang-ubsan (clang, -DSANITIZE=undefined): clang's whole undefined-behaviour group
#     (with the dynamic-type, array-index and enumeration checks that GCC's build leaves out),
#     the whole suite; run only when asked for (`clang-ubsan`);
#   build-clang-asan (clang, -DSANITIZE=ON): clang's address, leak and undefined-behaviour
#     checks, the whole suite; run only when asked for (`clang-asan`).
# ThreadSanitizer reads scripts/tsan.supp, which names Qt's libraries only: they are not
# instrumented, so the hand-overs of Qt's own threads look like races. AddressSanitizer reads
# scripts/asan.supp, which names the X keyboard library's legal strndup of unterminated names, a
# report only the whole-string check gives, and LeakSanitizer scripts/lsan.supp, which names the
# message bus library's buffer and Qt's bus module's connections that Qt leaves at exit on an X
# display, and the font library's patterns, whose arrays it holds by offsets the check cannot
# follow. Arguments: `asan`, `tsan`, `clang-ubsan`, `clang-asan`, or none for the first two. JOBS
# sets the build's and ctest's parallelism (default 4), TEST_JOBS the address runs' ctest alone.
# After each run the tests that skipped are listed with their reasons (some cannot run under a
# sanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${JOBS:-4}"
tsan_labels='^(devicecom|links|mbus|logmonitor|platform)$'

build() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$2" >/dev/null
    cmake --build "$1" -j "$jobs"
}

clang-ubsan() {
    CC=clang CXX=clang++ build build-clang-ubsan undefined
    local status=0
    UBSAN_OPTIONS="print_stacktrace=1" ctest --test-dir build-clang-ubsan --output-on-failure -j "$jobs" || status=1
    skipped build-clang-ubsan
    return "$status"
}

# The whole suite under the address, leak and undefined-behaviour checks of build folder $1.
address-suite() {
    local status=0
    ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:suppressions=$root/scripts/asan.supp" \
        LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1" \
        ctest --test-dir "$1" --output-on-failure -j "${TEST_JOBS:-$jobs}" || status=1
    skipped "$1"
    return "$status"
}

asan() {
    build build-asan ON
    address-suite build-asan
}

clang-asan() {
    CC=clang CXX=clang++ build build-clang-asan ON
    address-suite build-clang-asan
}

# The tests of the last run in build folder $1 that skipped, each with the reason it gave.
skipped() {
    local log="$1/Testing/Temporary/LastTest.log"
    [[ -f "$log" ]] || return 0
    awk '/: Skipped$/ { getline reason; next }
         /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { print "skipped: " $4 ": " reason }' "$log"
}

tsan() {
    build build-tsan thread
    local status=0
    TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp:second_deadlock_stack=1" \
        ctest --test-dir build-tsan -L "$tsan_labels" --output-on-failure -j "$jobs" || status=1
    skipped build-tsan
    return "$status"
}

runs=("$@")
((${#runs[@]})) || runs=(asan tsan)
status=0
for run in "${runs[@]}"; do
    case "$run" in
    asan | tsan | clang-ubsan | clang-asan) "$run" || status=1 ;;
    *)
        echo "usage: $0 [asan] [tsan] [clang-ubsan] [clang-asan]" >&2
        exit 2
        ;;
    esac
done
exit "$status"
