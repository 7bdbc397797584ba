#!/usr/bin/env bash
# The picture book: builds everything, runs the main program's tests (the menu walk, the
# whole-program flows and every window's own tests), which keep a picture of each window, page,
# dialog and message box they open, and gathers the pictures into one folder with an index page,
# one section a test suite.
#   ./scripts/gallery.sh [folder]     (default: build/gallery; the index is <folder>/index.html)
# GALLERY_TESTS narrows the tests by a ctest regular expression (for example 'MenuWalk|Flow').
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"

out="$(realpath -m "${1:-$BUILD/gallery}")"
rm -rf "$out"
mkdir -p "$out/pictures"
status=0
touch "$out/started"
ZUK_ARTEFACT_DIR="$out/pictures" ctest --test-dir "$BUILD" -L '^app$' -R "${GALLERY_TESTS:-.}" \
    --parallel "${TEST_JOBS:-$(($(nproc) * 3))}" >"$out/tests.log" || status=$?
# Some tests keep their pictures in folders of their own below the build's artefact folder (the
# flows, the assistant's paths, the desktop checks): this run's are gathered too.
if [[ -d "$BUILD/artefacts" ]]; then
    (cd "$BUILD/artefacts" && find . -name '*.png' -newer "$out/started" -print0 |
        xargs -0 -r cp --parents -t "$out/pictures")
fi
python3 scripts/gallery-index.py "$out"
echo "Picture book: $out/index.html ($(find "$out/pictures" -name '*.png' | wc -l) pictures)"
if [[ $status -ne 0 ]]; then
    echo "Some tests failed; their pictures may be missing (see $out/tests.log)." >&2
fi
exit "$status"
