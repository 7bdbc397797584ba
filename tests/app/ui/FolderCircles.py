#!/usr/bin/env python3
"""No circle of includes between the folders of the main program: a folder that includes another
which, directly or through others, includes it back cannot be built, read or moved on its own, and
the floors' guards do not see it when both folders stand on one floor.

Usage: FolderCircles.py <source root> <top folder> [<whole folder>...]
A folder is a directory below the top folder, read without its sub-folders; a directory right
below a whole folder counts with all of its sub-folders. An include counts when it names a file
of the tree by its path from the root. Prints each circle with its folders, and for each of its
arrows one include line that makes it, and exits 1 when there is any."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp")


def sources(root, top):
    for path, _, names in os.walk(os.path.join(root, top)):
        for name in sorted(names):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(path, name), root)


def folder_of(source, wholes):
    for whole in wholes:
        inside = os.path.relpath(source, whole).split(os.sep)
        if inside[0] != ".." and len(inside) > 1:
            return os.path.join(whole, inside[0])
    return os.path.dirname(source)


def arrows(root, top, wholes):
    """{(from folder, to folder): (source, line, included)} with the first include of each arrow."""
    files = set(sources(root, top))
    found = {}
    for source in sorted(files):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, text in enumerate(f, 1):
                match = INCLUDE.match(text)
                if not match or match.group(1) not in files:
                    continue
                ends = (folder_of(source, wholes), folder_of(match.group(1), wholes))
                if ends[0] != ends[1]:
                    found.setdefault(ends, (source, number, match.group(1)))
    return found


def circles(edges):
    """The strongly connected groups of more than one folder, each sorted, in sorted order."""
    after = {}
    for start, end in edges:
        after.setdefault(start, set()).add(end)
        after.setdefault(end, set())
    order, index, low, stack, on_stack, groups = [0], {}, {}, [], set(), []

    def visit(node):  # Tarjan's walk; the folder graph is small enough for recursion
        index[node] = low[node] = order[0]
        order[0] += 1
        stack.append(node)
        on_stack.add(node)
        for other in sorted(after[node]):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(after):
        if node not in index:
            visit(node)
    return sorted(groups)


def main(root, top, wholes):
    found = arrows(root, top, wholes)
    groups = circles(found)
    for group in groups:
        print("circle of includes between " + ", ".join(group) + ":")
        for (start, end), (source, line, included) in sorted(found.items()):
            if start in group and end in group:
                print(f"  {start} -> {end}: {source}:{line} includes {included}")
    return 1 if groups else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
