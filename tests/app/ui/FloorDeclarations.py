#!/usr/bin/env python3
"""No header of the main program declares ahead a class that only a floor above its own defines
(or another part of its own floor, such as the side files for the programs): a pointer to such a
class is a dependency on that floor, which the include rules do not see.

Usage: FloorDeclarations.py [--known <file>] <source root> <floor, bottom first>...
A floor is one part or several joined by "|", a part one folder below the root or several joined
by ",". A header belongs to the part of the longest folder that holds it. Prints each such
declaration with its file and line, the class and the header that defines it, and exits 1 when
there is any. The known file names the declarations still waiting for their move, one "<header>
<class>" a line ("#" starts a comment): they are let pass, a new one fails, and so does a known
one that has gone, so that the list only shrinks and never names what is no longer there."""
import os
import re
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# A class or struct with a body: the name, an optional "final" and base list, then the brace.
DEFINITION = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{")
DECLARATION = re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*;", re.M)


def blank_comments(text):
    """The text with its comments blanked, keeping every line where it was."""
    return COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def read_headers(root, folder):
    for path, _, names in os.walk(os.path.join(root, folder)):
        for name in sorted(names):
            if name.endswith(".h"):
                full = os.path.join(path, name)
                with open(full, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(full, root), blank_comments(f.read())


def parts_of(floor_args):
    """Each part as (floor index, part index, folders), and the folder -> part map."""
    parts, owner = [], {}
    for level, arg in enumerate(floor_args):
        for part in arg.split("|"):
            folders = part.split(",")
            parts.append((level, len(parts), folders))
            for folder in folders:
                owner[folder.rstrip("/")] = len(parts) - 1
    return parts, owner


def part_of(header, owner):
    folder = os.path.dirname(header)
    while folder:
        if folder in owner:
            return owner[folder]
        folder = os.path.dirname(folder)
    return None


def wrong_way_declarations(root, floor_args):
    """The (header, line, class, defining header) of every declaration against the floors."""
    parts, owner = parts_of(floor_args)
    headers = {}
    for _, _, folders in parts:
        for folder in folders:
            for header, text in read_headers(root, folder):
                if part_of(header, owner) is not None:
                    headers[header] = text
    defined_in = {}
    for header, text in headers.items():
        for name in DEFINITION.findall(text):
            defined_in.setdefault(name, []).append(header)
    wrong = []
    for header in sorted(headers):
        part = part_of(header, owner)
        level = parts[part][0]
        for match in DECLARATION.finditer(headers[header]):
            name = match.group(1)
            places = [(parts[part_of(h, owner)], h) for h in defined_in.get(name, [])]
            if any(p[0] < level or p[1] == part for p, _ in places):
                continue  # defined on its own part or a floor below: the declaration is sound
            above = [h for p, h in places if p[0] >= level]
            if above:
                line = headers[header].count("\n", 0, match.start(1)) + 1
                wrong.append((header, line, name, above[0]))
    return wrong


def read_known(path):
    """The (header, class) pairs of the known file."""
    known = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) == 2:
                known.add((words[0], words[1]))
    return known


def main(root, floor_args, known=frozenset()):
    wrong = wrong_way_declarations(root, floor_args)
    failed = False
    for header, line, name, above in wrong:
        if (header, name) not in known:
            print(f"{header}:{line}: declares class {name} ahead, which {above} defines on a floor it may not reach")
            failed = True
    for header, name in sorted(known - {(header, name) for header, _, name, _ in wrong}):
        print(f"{header}: no longer declares class {name} against the floors: take it off the known list")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    args = sys.argv[1:]
    known = frozenset()
    if len(args) >= 2 and args[0] == "--known":
        known = read_known(args[1])
        args = args[2:]
    if len(args) < 2:
        sys.exit(__doc__)
    sys.exit(main(args[0], args[1:], known))
