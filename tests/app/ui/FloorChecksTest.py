#!/usr/bin/env python3
"""The floors' link, declaration and folder-circle checks, each over a scratch tree with the fault
planted: real archives made by the compiler and ar for the link check, headers for the declaration
check, sources that include each other for the circle check."""
import contextlib
import io
import os
import subprocess
import tempfile
import textwrap
import unittest

import FloorDeclarations
import FloorLinks
import FolderCircles

NM = os.environ.get("ZUK_TEST_NM", "nm")
AR = os.environ.get("ZUK_TEST_AR", "ar")
CC = os.environ.get("ZUK_TEST_CC", "cc")


def write_tree(test, files):
    """A scratch source tree of <files> (path: text), removed after <test>; its root."""
    scratch = tempfile.TemporaryDirectory()
    test.addCleanup(scratch.cleanup)
    for path, text in files.items():
        full = os.path.join(scratch.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(textwrap.dedent(text))
    return scratch.name


def run_quietly(function, *args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = function(*args)
    return code, out.getvalue()


class FloorLinksTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.addCleanup(self.scratch.cleanup)

    def archive(self, name, code):
        """The archive <name>.a of one object compiled from the C <code>."""
        source = os.path.join(self.scratch.name, name + ".c")
        obj = os.path.join(self.scratch.name, name + ".o")
        lib = os.path.join(self.scratch.name, name + ".a")
        with open(source, "w") as f:
            f.write(code)
        subprocess.run([CC, "-c", source, "-o", obj], check=True)
        subprocess.run([AR, "rcs", lib, obj], check=True)
        return lib

    def test_floors(self):
        low = self.archive("low", "int high_value(void);\nint low_value(void) { return high_value(); }\n")
        high = self.archive("high", "int high_value(void) { return 1; }\n")
        copy = self.archive("copy", "int high_value(void) { return 2; }\n")
        cases = [
            # (floors bottom first, exit code, the lines printed)
            ([high, low], 0, []),
            ([low, high], 1, [f"{low} needs high_value from {high}"]),
            # The parts of one floor need nothing of each other.
            ([f"{high}|{low}"], 1, [f"{low} needs high_value from {high}"]),
            # Defined below too: the linker takes it there, whatever a floor above holds.
            ([copy, low, high], 0, []),
        ]
        for floors, code, lines in cases:
            with self.subTest(floors=[os.path.basename(f) for f in floors]):
                got, out = run_quietly(FloorLinks.main, NM, floors)
                self.assertEqual(got, code)
                self.assertEqual(out.splitlines(), lines)

    def test_an_archive_not_built_is_named(self):
        low = self.archive("low", "int low_value(void) { return 0; }\n")
        absent = os.path.join(self.scratch.name, "absent.a")
        self.assertEqual(run_quietly(FloorLinks.main, NM, [low, absent]),
                         (1, f"{absent} is not built: build it before the check\n"))


class FloorDeclarationsTest(unittest.TestCase):
    def tree(self, files):
        """A scratch source tree of <files> (path: text), for check() to read."""
        self.root = write_tree(self, files)

    def check(self, floors):
        return run_quietly(FloorDeclarations.main, self.root, floors)

    def test_declaration_of_a_higher_floor_names_file_line_and_class(self):
        self.tree({
            "app/low/Low.h": "#pragma once\n// class High; in a comment is no declaration\nclass High;\nclass Low {};\n",
            "app/high/High.h": "#pragma once\nclass High final\n    : public Base {\n};\n",
        })
        self.assertEqual(self.check(["app/high", "app/low"]), (0, ""))
        code, out = self.check(["app/low", "app/high"])
        self.assertEqual(code, 1)
        self.assertEqual(out, "app/low/Low.h:3: declares class High ahead, which app/high/High.h defines"
                              " on a floor it may not reach\n")

    def test_sound_declarations(self):
        cases = {
            "own floor": {"app/a/A.h": "class B;\nclass A {};\n", "app/a/B.h": "struct B {\n};\n"},
            "floor below": {"app/b/A.h": "class B;\n", "app/a/B.h": "class B : public X {};\n"},
            "defined below and above": {"app/b/A.h": "class B;\n", "app/a/B.h": "class B {};\n",
                                        "app/c/B.h": "class B {};\n"},
            "defined nowhere": {"app/a/A.h": "class COleDropTarget;\n", "app/c/C.h": "class C;\n"},
            "enum ahead": {"app/a/A.h": "enum class C;\n", "app/c/C.h": "class C {};\n"},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.tree(files)
                self.assertEqual(self.check(["app/a", "app/b", "app/c"]), (0, ""))

    def test_the_known_list_lets_its_own_pass_and_only_shrinks(self):
        self.tree({
            "app/low/Low.h": "class High;\nclass Other;\n",
            "app/high/High.h": "class High {};\nclass Other {};\n",
            "known.txt": "# waiting for their move\napp/low/Low.h High\n",
        })
        known = FloorDeclarations.read_known(os.path.join(self.root, "known.txt"))
        code, out = run_quietly(FloorDeclarations.main, self.root, ["app/low", "app/high"], known)
        self.assertEqual((code, out), (1, "app/low/Low.h:2: declares class Other ahead, which app/high/High.h"
                                          " defines on a floor it may not reach\n"))
        with open(os.path.join(self.root, "app/low/Low.h"), "w") as f:
            f.write("class Other;\n")
        known = known | {("app/low/Low.h", "Other")}
        code, out = run_quietly(FloorDeclarations.main, self.root, ["app/low", "app/high"], known)
        self.assertEqual((code, out), (1, "app/low/Low.h: no longer declares class High against the floors:"
                                          " take it off the known list\n"))

    def test_parts_of_one_floor_and_nested_floors(self):
        self.tree({
            "app/model/instructions/I.h": "class Unit;\nclass Instruction {};\n",
            "app/model/Unit.h": "class Unit {};\n",
            "app/programs/P.h": "class Table;\nclass Program {};\n",
            "app/sidefiles/S.h": "class Table {};\nclass Program;\nclass Instruction;\n",
            "app/ui/frame/F.h": "class Program;\n",
        })
        code, out = self.check(["app/model/instructions", "app/programs|app/sidefiles", "app/model", "app/ui/frame,app/ui/shell"])
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines(), [
            "app/model/instructions/I.h:1: declares class Unit ahead, which app/model/Unit.h defines on a floor it may not reach",
            "app/programs/P.h:1: declares class Table ahead, which app/sidefiles/S.h defines on a floor it may not reach",
            "app/sidefiles/S.h:2: declares class Program ahead, which app/programs/P.h defines on a floor it may not reach",
        ])


class FolderCirclesTest(unittest.TestCase):
    def check(self, files):
        return run_quietly(FolderCircles.main, write_tree(self, files), "app", ["app/ui"])

    def test_two_folders_that_include_each_other_are_named_with_an_include_of_each_arrow(self):
        code, out = self.check({
            "app/ui/left/L.h": '#pragma once\n#include "app/core/C.h"\n',
            "app/ui/left/L.cpp": '#include "app/ui/left/L.h"\n#include "app/ui/right/deep/R.h"\n',
            "app/ui/right/deep/R.h": '#pragma once\n  #  include "app/ui/left/L.h"\n',
            "app/core/C.h": "#pragma once\n",
        })
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines(), [
            "circle of includes between app/ui/left, app/ui/right:",
            "  app/ui/left -> app/ui/right: app/ui/left/L.cpp:2 includes app/ui/right/deep/R.h",
            "  app/ui/right -> app/ui/left: app/ui/right/deep/R.h:2 includes app/ui/left/L.h",
        ])

    def test_a_circle_through_three_folders_and_a_sub_folder_outside_the_windows(self):
        code, out = self.check({
            "app/model/M.h": '#include "app/model/instructions/I.h"\n',
            "app/model/instructions/I.h": '#include "app/device/D.h"\n',
            "app/device/D.h": '#include "app/model/M.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines()[0],
                         "circle of includes between app/device, app/model, app/model/instructions:")
        self.assertEqual(len(out.splitlines()), 4)

    def test_no_circle(self):
        cases = {
            "one way": {"app/ui/high/H.cpp": '#include "app/ui/low/L.h"\n', "app/ui/low/L.h": ""},
            "a window folder's sub-folders are the folder": {
                "app/ui/pages/config/C.h": '#include "app/ui/pages/P.h"\n',
                "app/ui/pages/P.h": '#include "app/ui/pages/config/C.h"\n'},
            "an include outside the tree or in a comment": {
                "app/a/A.h": '#include "afx/CString.h"\n// #include "app/b/B.h"\n',
                "app/b/B.h": '#include "app/a/A.h"\n'},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.assertEqual(self.check(files), (0, ""))


if __name__ == "__main__":
    unittest.main()
