"""Builds the game's TrueType font from the glyph grids of glyphs.txt.

usage: /usr/bin/python3 make_font.py glyphs.txt GameFont.ttf

Every glyph pixel becomes a square of 100 font units; the em is 1000 units, that is 10
pixels of the grid, and every glyph advances one em. At the game's character size of 30
each grid pixel is exactly 3 screen pixels, so the letters render crisp. A glyph grid is
7 columns wide and stands one pixel in from the left of its em; rows 0 to 6 lie above
the baseline and rows 7 and 8 below it.
"""
import sys

import fontforge

UNIT = 100
EM = 10 * UNIT
ASCENT = 8 * UNIT
DESCENT = 2 * UNIT
LEFT = 1 * UNIT
ROWS_ABOVE_BASELINE = 7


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
        glyphs[char] = lines[i:i + 9]
        i += 9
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
    font.em = EM
    font.ascent = ASCENT
    font.descent = DESCENT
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
    notdef.width = EM
    for code in range(32, 127):
        char = chr(code)
        glyph = font.createChar(code)
        pen = glyph.glyphPen()
        for row, cells in enumerate(glyphs[char]):
            bottom = (ROWS_ABOVE_BASELINE - 1 - row) * UNIT
            for column, cell in enumerate(cells):
                if cell == "#":
                    square(pen, LEFT + column * UNIT, bottom)
        pen = None
        if code != 32:
            # Merge the squares into outlines: a smaller file, the same picture.
            glyph.removeOverlap()
            glyph.simplify()
        glyph.width = EM
    font.generate(target, flags=("opentype",))


if __name__ == "__main__":
    main()
