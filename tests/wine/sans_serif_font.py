#!/usr/bin/python3
"""Makes the Wine prefix's Microsoft Sans Serif from two of Wine's own fonts.

Windows has had Microsoft Sans Serif since 2000: the outline successor of MS Sans Serif,
with the original's widths at 8 pt. Wine has neither it nor any font with those widths,
and its MS Sans Serif holds bitmaps only, which Qt does not draw. The font made here
takes each character's width and the line's ascent and descent from MS Sans Serif's 8 pt
bitmaps (13 pixels high at 96 dpi: an 11-pixel em), and its shape from Tahoma, the
outline design closest to it, narrowed or widened to that width. So 8 pt text takes
exactly the width it takes on Windows, and larger text keeps an outline's proportions
rather than an 8 pt bitmap's taller capitals.

Usage: sans_serif_font.py MS_SANS_SERIF.ttf TAHOMA.ttf OUTPUT.ttf
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

FAMILY = "Microsoft Sans Serif"
STRIKE_PIXELS = 13  # the 8 pt strike's cell height: ascent 11, descent 2
EM_PIXELS = 11
UNITS_PER_PIXEL = 128


def fail(message):
    sys.exit(f"sans_serif_font: {message}")


def strike_of(font):
    for index, strike in enumerate(font["EBLC"].strikes):
        if strike.bitmapSizeTable.ppemY == STRIKE_PIXELS:
            return strike, font["EBDT"].strikeData[index]
    fail(f"no {STRIKE_PIXELS}-pixel strike in the MS Sans Serif font")


def advance_of(strike, glyph_name, bitmap):
    """A bitmap's advance in pixels, from its own metrics or from its index's."""
    metrics = getattr(bitmap, "metrics", None)
    if metrics is None:
        metrics = next((table.metrics for table in strike.indexSubTables if glyph_name in table.names), None)
    if metrics is None:
        fail(f"no metrics for {glyph_name}")
    return getattr(metrics, "Advance", getattr(metrics, "horiAdvance", None))


def bitmap_advances(font):
    """Each character's advance at 8 pt, in pixels."""
    strike, bitmaps = strike_of(font)
    advances = {}
    for code, name in font.getBestCmap().items():
        if name in bitmaps:
            advances[code] = advance_of(strike, name, bitmaps[name])
    return advances


def scaled_glyph(outlines, name, width_scale, height_scale):
    # Accented letters are drawn from their parts, each scaled alike.
    drawing = DecomposingRecordingPen(outlines)
    outlines[name].draw(drawing)
    pen = TTGlyphPen(None)
    drawing.replay(TransformPen(pen, (width_scale, 0, 0, height_scale, 0, 0)))
    return pen.glyph()


def main(bitmap_path, outline_path, output_path):
    bitmap_font, outline_font = TTFont(bitmap_path), TTFont(outline_path)
    widths = bitmap_advances(bitmap_font)
    outlines = outline_font.getGlyphSet()
    outline_advances = outline_font["hmtx"].metrics
    height_scale = EM_PIXELS * UNITS_PER_PIXEL / outline_font["head"].unitsPerEm

    cmap, glyphs, metrics = {}, {".notdef": TTGlyphPen(None).glyph()}, {".notdef": (0, 0)}
    for code, name in sorted(outline_font.getBestCmap().items()):
        if code not in widths:
            continue
        advance = widths[code] * UNITS_PER_PIXEL
        source_advance = outline_advances[name][0]
        width_scale = advance / source_advance if source_advance else height_scale
        glyph = scaled_glyph(outlines, name, width_scale, height_scale)
        glyph.recalcBounds(None)
        glyphs[name] = glyph
        metrics[name] = (advance, getattr(glyph, "xMin", 0))
        cmap[code] = name
    # An instruction that changes nothing, for FreeType to hint as TrueType: a font with
    # none gets its auto-hinter, which rounds every advance to its stems and so widens the
    # text (Wine draws with FreeType). The vectors it sets are already the default.
    for glyph in glyphs.values():
        if glyph.numberOfContours:
            glyph.program = ttProgram.Program()
            glyph.program.fromAssembly(["SVTCA[0]"])
    if len(cmap) < 200:
        fail(f"only {len(cmap)} characters in both fonts")

    strike = strike_of(bitmap_font)[0].bitmapSizeTable.hori
    ascent, descent = strike.ascender * UNITS_PER_PIXEL, -strike.descender * UNITS_PER_PIXEL
    builder = FontBuilder(EM_PIXELS * UNITS_PER_PIXEL, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    builder.font["maxp"].maxSizeOfInstructions = 1  # which fontTools does not count
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                     usWinAscent=ascent, usWinDescent=descent,
                     ulCodePageRange1=bitmap_font["OS/2"].ulCodePageRange1)
    builder.setupPost()
    builder.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        fail(__doc__.strip().splitlines()[-1])
    main(*sys.argv[1:])
