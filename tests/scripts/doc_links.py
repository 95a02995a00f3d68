#!/usr/bin/env python3
"""Every relative link of the documents leads somewhere: to a file of the tree and, where
it names one, to a heading of a Markdown file (as GitHub makes the heading's anchor).

Usage: doc_links.py [ROOT]   (the source tree; by default the one this script is in)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2]).resolve()
DOCUMENTS = ["README.md", "docs/*.md", "bench/*.md"]

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^\s*```")
CODE_SPAN = re.compile(r"`[^`]*`")


def prose(text):
    """The lines outside fenced code blocks, without their code spans."""
    lines, fenced = [], False
    for line in text.splitlines():
        if FENCE.match(line):
            fenced = not fenced
            continue
        lines.append("" if fenced else CODE_SPAN.sub("", line))
    return lines


def anchors(path):
    """The anchors GitHub gives a Markdown file's headings."""
    seen, found = {}, set()
    for line in prose(path.read_text(encoding="utf-8")):
        heading = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not heading:
            continue
        slug = re.sub(r"[^\w\- ]", "", heading.group(1).lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        found.add(slug if count == 0 else f"{slug}-{count}")
    return found


def broken_links(document):
    for number, line in enumerate(prose(document.read_text(encoding="utf-8")), 1):
        for target in LINK.findall(line):
            if re.match(r"^[a-z][a-z0-9+.-]*:", target):  # http:, mailto: and the like
                continue
            path, _, anchor = target.partition("#")
            linked = (document.parent / path).resolve() if path else document
            where = f"{document.relative_to(ROOT)}:{number}: {target}"
            if not linked.exists():
                yield f"{where}: no such file"
            elif ROOT not in linked.parents and linked != ROOT:
                yield f"{where}: outside the source tree"
            elif anchor and (linked.suffix != ".md" or anchor not in anchors(linked)):
                yield f"{where}: no heading with that anchor"


def main():
    documents = sorted(path for pattern in DOCUMENTS for path in ROOT.glob(pattern))
    broken = [message for document in documents for message in broken_links(document)]
    for message in broken:
        print(f"FAIL: {message}", file=sys.stderr)
    if not broken:
        print(f"PASS: the links of {len(documents)} documents resolve")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
