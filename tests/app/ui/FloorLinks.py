#!/usr/bin/env python3
"""The floors of the program's windows link in one direction: no symbol that an archive needs
from outside itself is defined by an archive named after it.

Usage: FloorLinks.py <nm> <archive, bottom floor first>...
Prints each symbol a lower floor takes from a higher one and exits 1 when there is any."""
import subprocess
import sys


def symbols(nm, archive, option):
    out = subprocess.run([nm, "--extern-only", option, archive], check=True, capture_output=True,
                         text=True).stdout
    # Member headers ("lib.a:" and "obj.o:") and blank lines carry no symbol.
    return {line.split()[-1] for line in out.splitlines() if line.strip() and not line.endswith(":")}


def main(nm, archives):
    defined = [symbols(nm, archive, "--defined-only") for archive in archives]
    needed = [symbols(nm, archive, "--undefined-only") - own for archive, own in zip(archives, defined)]
    wrong = 0
    for low, archive in enumerate(archives):
        for high in range(low + 1, len(archives)):
            for symbol in sorted(needed[low] & defined[high]):
                print(f"{archive} needs {symbol} from {archives[high]}")
                wrong += 1
    return 1 if wrong else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
