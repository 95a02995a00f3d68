#!/usr/bin/env python3
"""Draws Huemint's application icon from one description, in every form it ships in:
the 16-colour XPM and ICO images the program and its Windows build use, and the PNG
and SVG icons of the desktop menu. Run it from anywhere after changing the drawing;
its outputs are kept in the repository so that building needs no Python."""

import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Colours of the 16-colour VGA palette that the icon uses.
PALETTE = {
    "k": (0x00, 0x00, 0x00),
    "n": (0x00, 0x00, 0x80),
    "c": (0x00, 0x80, 0x80),
    "r": (0xFF, 0x00, 0x00),
    "g": (0x00, 0xFF, 0x00),
    "b": (0x00, 0x00, 0xFF),
    "w": (0xFF, 0xFF, 0xFF),
}
VGA_ORDER = [(0, 0, 0), (0x80, 0, 0), (0, 0x80, 0), (0x80, 0x80, 0), (0, 0, 0x80), (0x80, 0, 0x80),
             (0, 0x80, 0x80), (0xC0, 0xC0, 0xC0), (0x80, 0x80, 0x80), (0xFF, 0, 0), (0, 0xFF, 0),
             (0xFF, 0xFF, 0), (0, 0, 0xFF), (0xFF, 0, 0xFF), (0, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF)]

# Rectangles on a 32-unit grid, (left, top, right, bottom) exclusive, painted in order:
# a teal tile, three component bars like the spin boxes, and a navy swatch with a hash.
SHAPES = [
    ("k", (1, 1, 31, 31)), ("c", (2, 2, 30, 30)),
    ("r", (4, 5, 15, 10)), ("k", (4, 10, 15, 11)),
    ("g", (4, 13, 15, 18)), ("k", (4, 18, 15, 19)),
    ("b", (4, 21, 15, 26)), ("k", (4, 26, 15, 27)),
    ("n", (17, 4, 28, 28)),
    ("w", (21, 9, 23, 23)), ("w", (25, 9, 27, 23)),
    ("w", (18, 13, 27, 15)), ("w", (18, 18, 27, 20)),
]

# The same drawing fitted to 16 pixels by hand, where scaling would merge the hash's bars.
SHAPES_16 = [
    ("k", (0, 0, 16, 16)), ("c", (1, 1, 15, 15)),
    ("r", (2, 2, 7, 4)), ("k", (2, 4, 7, 5)),
    ("g", (2, 6, 7, 8)), ("k", (2, 8, 7, 9)),
    ("b", (2, 10, 7, 12)), ("k", (2, 12, 7, 13)),
    ("n", (8, 2, 14, 14)),
    ("w", (10, 4, 11, 12)), ("w", (12, 4, 13, 12)),
    ("w", (9, 6, 14, 7)), ("w", (9, 9, 14, 10)),
]


def raster(size):
    """The icon as rows of palette keys ('.' transparent) at size x size pixels."""
    pixels = [["."] * size for _ in range(size)]
    shapes, scale = (SHAPES_16, 1) if size == 16 else (SHAPES, size / 32)
    for key, (left, top, right, bottom) in shapes:
        x0, y0 = round(left * scale), round(top * scale)
        x1, y1 = max(x0 + 1, round(right * scale)), max(y0 + 1, round(bottom * scale))
        for y in range(y0, y1):
            for x in range(x0, x1):
                pixels[y][x] = key
    return pixels


def xpm(size):
    rows = raster(size)
    lines = ["/* XPM */", f"static const char *huemint_{size}[] = {{", f'"{size} {size} {len(PALETTE) + 1} 1",',
             '". c None",']
    lines += [f'"{key} c #{r:02X}{g:02X}{b:02X}",' for key, (r, g, b) in PALETTE.items()]
    lines += [f'"{"".join(row)}"' + ("," if i < size - 1 else "") for i, row in enumerate(rows)]
    return "\n".join(lines + ["};"]) + "\n"


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + b"".join(bytes(PALETTE[k]) + b"\xff" if k != "." else b"\0\0\0\0" for k in row)
                   for row in raster(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(sizes):
    """A Windows icon with one 4-bit (16-colour) image per size."""
    images = []
    for size in sizes:
        rows = raster(size)[::-1]  # bottom-up
        colours = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA_ORDER)
        xor = b""
        for row in rows:
            indices = [VGA_ORDER.index(PALETTE[k]) if k != "." else 0 for k in row]
            xor += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2)).ljust((size // 2 + 3) & ~3, b"\0")
        and_mask = b""
        for row in rows:
            bits = "".join("1" if k == "." else "0" for k in row)
            and_mask += int(bits, 2).to_bytes(size // 8, "big").ljust((size // 8 + 3) & ~3, b"\0")
        bmp = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(and_mask), 0, 0, 16, 0)
        images.append((size, bmp + colours + xor + and_mask))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def svg():
    rects = "\n".join(
        f'  <rect x="{l}" y="{t}" width="{r - l}" height="{b - t}" fill="#{PALETTE[k][0]:02X}{PALETTE[k][1]:02X}{PALETTE[k][2]:02X}"/>'
        for k, (l, t, r, b) in SHAPES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" '
            f'shape-rendering="crispEdges">\n{rects}\n</svg>\n')


if __name__ == "__main__":
    for size in (16, 32):
        (ROOT / "app" / f"huemint-{size}.xpm").write_text(xpm(size))
    (ROOT / "app" / "huemint.ico").write_bytes(ico((32, 16)))
    for size in (16, 32, 48, 256):
        (ROOT / "packaging" / "icons" / f"huemint-{size}.png").write_bytes(png(size))
    (ROOT / "packaging" / "icons" / "huemint.svg").write_text(svg())
