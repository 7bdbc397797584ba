#!/usr/bin/env python3
"""The sanitizer script fails whenever a configure, a build or a test of any of its runs fails,
and goes on with the runs after a failed one; it passes only when every step passed.

The script runs from a scratch copy of the source tree's scripts folder, with cmake and ctest
on PATH standing in for the real ones: each logs its call and fails where the case says.

Usage: SanitizeScriptExit.py <source tree>
Prints each case that went wrong and exits 1 when there is any."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# Stands in for cmake and ctest: logs "<tool> <step> <build folder>" and fails the step that
# FAIL_STEP names ("configure", "build" or "test") in the folder that FAIL_FOLDER names.
STAND_IN = r'''#!/usr/bin/env bash
tool="$(basename "$0")"
if [[ "$tool" == ctest ]]; then step=test; folder="$2"
elif [[ "$1" == --build ]]; then step=build; folder="$2"
else step=configure; folder="$4"; fi
echo "$tool $step $folder" >>"$STAND_IN_LOG"
[[ "$step" == "${FAIL_STEP:-}" && "$folder" == "${FAIL_FOLDER:-}" ]] && exit 1
exit 0
'''

FOLDERS = {"asan": "build-asan", "tsan": "build-tsan", "clang-ubsan": "build-clang-ubsan",
           "clang-asan": "build-clang-asan"}


def run(tree, runs, fail_step="", fail_folder=""):
    log = tree / "calls.log"
    log.write_text("")
    env = dict(os.environ, PATH=f"{tree / 'bin'}:{os.environ['PATH']}", STAND_IN_LOG=str(log),
               FAIL_STEP=fail_step, FAIL_FOLDER=fail_folder)
    done = subprocess.run([str(tree / "scripts" / "sanitize.sh"), *runs], env=env, capture_output=True,
                          text=True, timeout=60)
    return done.returncode, log.read_text().splitlines()


def main(source):
    with tempfile.TemporaryDirectory(prefix="sanitize-exit-") as scratch:
        tree = pathlib.Path(scratch)
        shutil.copytree(pathlib.Path(source) / "scripts", tree / "scripts")
        (tree / "bin").mkdir()
        for tool in ("cmake", "ctest"):
            (tree / "bin" / tool).write_text(STAND_IN)
            (tree / "bin" / tool).chmod(0o755)
        faults = []
        for mode, folder in FOLDERS.items():
            status, calls = run(tree, [mode])
            if status != 0:
                faults.append(f"{mode}: every step passed, but the script exited {status}")
            for step in ("configure", "build", "test"):
                status, calls = run(tree, [mode], step, folder)
                if status == 0:
                    faults.append(f"{mode}: the {step} step failed, but the script exited 0")
                if step != "test" and any(call.startswith("ctest") for call in calls):
                    faults.append(f"{mode}: the {step} step failed, but the tests ran: {calls}")
        # A failed run does not stop the next one, and the whole still fails.
        status, calls = run(tree, ["asan", "tsan"], "build", "build-asan")
        if status == 0 or "ctest test build-tsan" not in calls:
            faults.append(f"asan tsan with asan's build failing: exit {status}, calls {calls}")
        status, _ = run(tree, ["nonsense"])
        if status != 2:
            faults.append(f"an unknown run: exit {status}, not 2")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
