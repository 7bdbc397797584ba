#!/usr/bin/env bash
# Builds the two sanitizer configurations and runs their tests; any report fails its test.
#   build-asan (-DSANITIZE=ON): address and undefined behaviour, the whole suite;
#   build-tsan (-DSANITIZE=thread, -DZUK_UNITY_BUILD=OFF): threads, the labels whose code runs
#     threads of its own and the main program's device and document session tests. It compiles
#     every source alone, so that a source that does not include what it uses fails here rather
#     than hiding in a batch;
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
# follow. The options hold for the build too: its tools (the picture renderer, which links Qt,
# the resource compiler, the server registration) are built with the same sanitizer and run
# during the build. Arguments: `asan`, `tsan`, `clang-ubsan`, `clang-asan`, or none for the
# first two. JOBS sets the build's and ctest's parallelism (default 4), TEST_JOBS the address
# runs' ctest alone. After each run the tests that skipped are listed with their reasons (some
# cannot run under a sanitizer). The script fails when any configure, build step or test of any
# run fails; the runs after a failed one still go.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${JOBS:-4}"
tsan_labels='^(devicecom|links|mbus|logmonitor|platform)$'
# The main program's device and document session tests (app_device_test and
# app_document_device_test), whose code runs the device session's thread, by their suites.
tsan_app_tests='^(ConnectionProxy|DeviceSession|DocumentConnection|DocumentEncodings|DocumentSession|DocumentSettings|'
tsan_app_tests+='DocumentTimeZones|DocumentValueFormat|DocumentValues|EveryKind/DocumentLinkKinds|LinkProbe|'
tsan_app_tests+='RecordExchange|RecordFieldTables|WholeTransfer)\.'

# Configures and builds folder $1 with sanitizer $2; further arguments go to the configure step.
# Each step's status is returned by hand: errexit does not hold in a function called as the
# left side of `||`, as every run is below.
build() {
    local folder="$1" sanitize="$2"
    shift 2
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize" "$@" >/dev/null ||
        return 1
    cmake --build "$folder" -j "$jobs"
}

clang-ubsan() {
    local -x UBSAN_OPTIONS="print_stacktrace=1"
    CC=clang CXX=clang++ build build-clang-ubsan undefined || return 1
    local status=0
    ctest --test-dir build-clang-ubsan --output-on-failure -j "$jobs" || status=1
    skipped build-clang-ubsan
    return "$status"
}

# The whole suite under the address, leak and undefined-behaviour checks, built in folder $1.
address-suite() {
    local -x ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:suppressions=$root/scripts/asan.supp"
    local -x LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1"
    build "$@" || return 1
    local status=0
    ctest --test-dir "$1" --output-on-failure -j "${TEST_JOBS:-$jobs}" || status=1
    skipped "$1"
    return "$status"
}

asan() {
    address-suite build-asan ON
}

clang-asan() {
    CC=clang CXX=clang++ address-suite build-clang-asan ON
}

# The tests of the last run in build folder $1 that skipped, each with the reason it gave.
skipped() {
    local log="$1/Testing/Temporary/LastTest.log"
    [[ -f "$log" ]] || return 0
    awk '/: Skipped$/ { getline reason; next }
         /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { print "skipped: " $4 ": " reason }' "$log"
}

tsan() {
    local -x TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp:second_deadlock_stack=1"
    build build-tsan thread -DZUK_UNITY_BUILD=OFF || return 1
    local status=0
    ctest --test-dir build-tsan -L "$tsan_labels" --output-on-failure -j "$jobs" || status=1
    ctest --test-dir build-tsan -L '^app$' -R "$tsan_app_tests" --output-on-failure -j "$jobs" || status=1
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
