#!/usr/bin/env python3
"""Writes the manufacturer table of CMBusCodeTables from the published M-Bus manufacturer list.

Input: a tab-separated file, one "CODE<TAB>name" a line; lines starting with '#' are comments.
Output: a C++ source defining CMBusCodeTables::m_scFlagTable, rows "CODE name" in ascending code
order (the first entry of a repeated code), names in Windows-1252, followed by an empty row that ends the table.
"""
import sys

ROW_SIZE = 125
MAX_TEXT = 114  # code, blank and name; the rest of the row stays zero


def read_rows(path):
    rows = {}
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            code, _, name = line.partition("\t")
            code = code.strip()
            if len(code) != 3 or not code.isascii() or not code.isalpha() or not code.isupper():
                sys.exit(f"{path}:{number}: not a three-letter code: {code!r}")
            if code in rows:
                continue  # the list repeats a few codes; its first entry stands
            text = (code + " " + name.strip()).encode("cp1252", errors="replace")
            rows[code] = text[:MAX_TEXT]
    return [rows[code] for code in sorted(rows)]


def c_literal(data):
    # Octal escapes for everything outside plain printable ASCII: they never run into a next digit.
    out = []
    for byte in data:
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: GenerateManufacturerTable.py <manufacturers.tsv> <output.cpp>")
    rows = read_rows(sys.argv[1])
    lines = [
        "// Generated from the M-Bus manufacturer list by GenerateManufacturerTable.py; do not edit.",
        '#include "mbus/CMBusCodeTables.h"',
        "",
        f"const char CMBusCodeTables::m_scFlagTable[][CMBusCodeTables::kFlagRowSize] = {{",
    ]
    lines += [f"    {c_literal(row)}," for row in rows]
    lines += ['    "",', "};", ""]
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as target:
        target.write("\n".join(lines))


if __name__ == "__main__":
    main()
