#!/usr/bin/env python3
"""The main program's libraries link in one direction: no symbol that an archive needs from
outside itself is defined only by an archive of a floor above it, or by another archive of its
own floor (the archives of one floor, such as the programs and the side files, need nothing of
each other).

Usage: FloorLinks.py <nm> <floor, bottom first>...
A floor is one archive or several joined by "|". Prints each symbol a floor takes from one it may
not need, naming both archives, and exits 1 when there is any."""
import os
import subprocess
import sys


def symbols(nm, archive, option):
    out = subprocess.run([nm, "--extern-only", option, archive], check=True, capture_output=True,
                         text=True).stdout
    # Member headers ("lib.a:" and "obj.o:") and blank lines carry no symbol.
    return {line.split()[-1] for line in out.splitlines() if line.strip() and not line.endswith(":")}


def wrong_way_links(floors, defined_of, needed_of):
    """The (archive, symbol, archive that defines it) of every link against the floors' order.
    A symbol that the archive's own floor or a floor below defines too is not counted: the linker
    finds it there."""
    wrong = []
    for level, floor in enumerate(floors):
        below = set().union(*(defined_of[a] for lower in floors[:level] for a in lower))
        for archive in floor:
            needed = needed_of[archive] - defined_of[archive] - below
            others = [a for a in floor if a != archive] + [a for upper in floors[level + 1:] for a in upper]
            for other in others:
                for symbol in sorted(needed & defined_of[other]):
                    wrong.append((archive, symbol, other))
    return wrong


def main(nm, floor_args):
    floors = [arg.split("|") for arg in floor_args]
    archives = [a for floor in floors for a in floor]
    missing = [a for a in archives if not os.path.isfile(a)]
    for archive in missing:
        print(f"{archive} is not built: build it before the check")
    if missing:
        return 1
    defined_of = {a: symbols(nm, a, "--defined-only") for a in archives}
    needed_of = {a: symbols(nm, a, "--undefined-only") for a in archives}
    wrong = wrong_way_links(floors, defined_of, needed_of)
    for archive, symbol, other in wrong:
        print(f"{archive} needs {symbol} from {other}")
    return 1 if wrong else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
