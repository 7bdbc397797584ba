#!/usr/bin/env python3
"""Writes the picture book's index page.

usage: scripts/gallery-index.py <folder>

Reads every PNG below <folder>/pictures and writes <folder>/index.html: one section a test suite
(the part of the picture's name before its first '.' or '-'), each picture as a thumbnail under
its name, linked to the picture itself. Pictures that the tests keep in a folder of their own
(the menu walk's, the flows') form a section named after that folder.
"""

import html
import os
import re
import sys


def section_of(relative: str) -> str:
    folder, name = os.path.split(relative)
    if folder:
        return folder.split(os.sep)[0]
    return re.split(r"[.-]", name, maxsplit=1)[0]


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = sys.argv[1]
    pictures = os.path.join(root, "pictures")
    sections: dict[str, list[str]] = {}
    for folder, _, files in os.walk(pictures):
        for name in files:
            if name.lower().endswith(".png"):
                relative = os.path.relpath(os.path.join(folder, name), pictures)
                sections.setdefault(section_of(relative), []).append(relative)
    count = sum(len(names) for names in sections.values())
    lines = [
        "<!DOCTYPE html>",
        '<html lang="de"><head><meta charset="utf-8"><title>Bilderbuch</title>',
        "<style>body{font-family:sans-serif;margin:1em}h2{border-bottom:1px solid #ccc}"
        "figure{display:inline-block;margin:6px;vertical-align:top;width:260px}"
        "img{max-width:256px;max-height:200px;border:1px solid #ddd}"
        "figcaption{font-size:11px;word-break:break-all}nav a{margin-right:8px}</style></head><body>",
        f"<h1>Bilderbuch: {count} Bilder in {len(sections)} Abschnitten</h1>",
        "<nav>" + "".join(f'<a href="#{html.escape(s)}">{html.escape(s)}</a>' for s in sorted(sections)) + "</nav>",
    ]
    for section in sorted(sections):
        lines.append(f'<h2 id="{html.escape(section)}">{html.escape(section)} ({len(sections[section])})</h2>')
        for relative in sorted(sections[section]):
            link = html.escape("pictures/" + relative.replace(os.sep, "/"))
            caption = html.escape(relative)
            lines.append(
                f'<figure><a href="{link}"><img loading="lazy" src="{link}" alt="{caption}"></a>'
                f"<figcaption>{caption}</figcaption></figure>"
            )
    lines.append("</body></html>")
    with open(os.path.join(root, "index.html"), "w", encoding="utf-8") as page:
        page.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
