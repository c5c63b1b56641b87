"""Builds the game's TrueType font from the glyph grids of glyphs.txt.

usage: /usr/bin/python3 make_font.py glyphs.txt GameFont.ttf

Every glyph pixel becomes a square of 100 font units and the em is 750 units, so at the
game's character size of 30 a grid pixel is exactly 4 screen pixels. The game draws its
texts at scales 0.5, 0.75, 1 and 1.5 without rounding and with smoothed glyph textures, so
4 is the smallest grid on which every pixel edge stays on a whole screen pixel at 0.5 and
0.75 (2 and 3 screen pixels). Every glyph advances 6 grid pixels; its 5 columns stand one
pixel in from the left. Rows 0 to 6 lie above the baseline and rows 7 and 8 below it, all
raised by half a grid pixel: the baseline sits 30 x scale below a text's position, which
is a half pixel at scale 0.75, and the raise puts the row edges back on whole pixels.
"""
import os
import sys

# FontForge stamps the time of the build into the font (the head table's dates and the
# unique name) unless SOURCE_DATE_EPOCH names one, which it reads when it is loaded. A
# fixed date, the day the glyphs were drawn, makes the same glyphs give the same file in
# every build, with or without a release's SOURCE_DATE_EPOCH.
os.environ["SOURCE_DATE_EPOCH"] = "1797379200"  # 2026-12-16 00:00 UTC
import fontforge  # noqa: E402

UNIT = 100
EM = 750
COLUMNS = 5
ROWS = 9
ADVANCE = 6 * UNIT
LEFT = 1 * UNIT
ROWS_ABOVE_BASELINE = 7
RAISE = UNIT // 2
# The grid's full height, for the line metrics: its top and its lowest row.
ASCENT = ROWS_ABOVE_BASELINE * UNIT + RAISE
DESCENT = (ROWS - ROWS_ABOVE_BASELINE) * UNIT - RAISE


def read_glyphs(path):
    glyphs = {}
    lines = [line.rstrip("\r\n") for line in open(path, encoding="ascii")]
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip() or line.lstrip().startswith(";"):
            continue
        if not line.startswith("char "):
            sys.exit("%s:%d: expected 'char <character>'" % (path, i))
        name = line[5:]
        char = " " if name == "space" else name
        if len(char) != 1:
            sys.exit("%s:%d: a glyph is named by one character or 'space'" % (path, i))
        rows = lines[i:i + ROWS]
        if len(rows) != ROWS or any(len(r) != COLUMNS or set(r) - set(".#") for r in rows):
            sys.exit("%s:%d: a glyph is %d rows of %d '.' or '#'" % (path, i, ROWS, COLUMNS))
        glyphs[char] = rows
        i += ROWS
    return glyphs


def square(pen, left, bottom):
    # Clockwise, as TrueType wants outer contours.
    pen.moveTo((left, bottom))
    pen.lineTo((left, bottom + UNIT))
    pen.lineTo((left + UNIT, bottom + UNIT))
    pen.lineTo((left + UNIT, bottom))
    pen.closePath()


def main():
    source, target = sys.argv[1], sys.argv[2]
    glyphs = read_glyphs(source)
    missing = [chr(c) for c in range(32, 127) if chr(c) not in glyphs]
    if missing:
        sys.exit("%s: no glyph for %r" % (source, "".join(missing)))

    font = fontforge.font()
    font.encoding = "UnicodeFull"
    # The em is fixed by the grid; ascent and descent only split it (fontforge keeps
    # their sum equal to the em). The line metrics below cover the whole grid.
    font.ascent = EM - DESCENT
    font.descent = DESCENT
    font.em = EM
    font.fontname = "GulpoPixel"
    font.familyname = "Gulpo Pixel"
    font.fullname = "Gulpo Pixel"
    font.copyright = "Drawn for the game Gulpo."
    font.version = "1.0"
    for attribute in ("os2_winascent", "os2_typoascent", "hhea_ascent"):
        setattr(font, attribute, ASCENT)
    for attribute in ("os2_windescent",):
        setattr(font, attribute, DESCENT)
    for attribute in ("os2_typodescent", "hhea_descent"):
        setattr(font, attribute, -DESCENT)
    for attribute in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add",
                      "os2_typodescent_add", "hhea_ascent_add", "hhea_descent_add"):
        setattr(font, attribute, False)
    font.os2_typolinegap = 0
    font.hhea_linegap = 0

    notdef = font.createChar(-1, ".notdef")
    notdef.width = ADVANCE
    for code in range(32, 127):
        char = chr(code)
        glyph = font.createChar(code)
        pen = glyph.glyphPen()
        for row, cells in enumerate(glyphs[char]):
            bottom = (ROWS_ABOVE_BASELINE - 1 - row) * UNIT + RAISE
            for column, cell in enumerate(cells):
                if cell == "#":
                    square(pen, LEFT + column * UNIT, bottom)
        pen = None
        if code != 32:
            # Merge the squares into outlines: a smaller file, the same picture.
            glyph.removeOverlap()
            glyph.simplify()
        glyph.width = ADVANCE
    # Without FontForge's own table, which records its version and dates.
    font.generate(target, flags=("opentype", "no-FFTM-table"))


if __name__ == "__main__":
    main()
