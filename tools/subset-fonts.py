#!/usr/bin/env python3
"""Cuts the game's typeface, Kelvoran Sans, out of the system's Noto Sans CJK SC.

The full face holds 65,535 glyphs in files of 20 MB, of which a window showing the game's texts touches 15 MB, spread
over both cuts, a page for every character or two. The game's own texts use about two thousand characters: cut down to
those, each cut is under a megabyte, and the window keeps only what it uses. Anything else, such as what a player
types, is drawn with the full face, which the game names after its own.

Run it again (with python3-fonttools installed) whenever a text brings a character that the faces lack; the test of
the typeface names it.
Usage: tools/subset-fonts.py [FOLDER_OF_THE_SYSTEM_FACES]
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

root = pathlib.Path(__file__).resolve().parent.parent
system = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/opentype/noto")
out = root / "src/desktop/fonts"
family = "Kelvoran Sans"

# Every character of the sources, which hold every text of the game, and the printable ASCII.
characters = {chr(code) for code in range(0x20, 0x7F)}
for path in sorted((root / "src").rglob("*")):
    if path.is_file() and path.suffix in {".cpp", ".h", ".json", ".qml", ".txt"}:
        characters.update(c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x20)

for cut in ("Regular", "Bold"):
    # The simplified Chinese face of the collection.
    face = next(f for f in TTCollection(str(system / f"NotoSansCJK-{cut}.ttc")).fonts
                if f["name"].getDebugName(1) == "Noto Sans CJK SC")
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(face)
    # A cut-down face is a modified version, which the licence has go by a name of its own.
    postscript = f"KelvoranSans-{cut}"
    for record in face["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = f"{family} {cut}"
        elif record.nameID in (3, 6):
            record.string = postscript
    cff = face["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = f"{family} {cut}"
    top.FamilyName = family
    if hasattr(top, "CIDFontName"):
        top.CIDFontName = postscript
    # The same faces give the same files.
    face.recalcTimestamp = False
    face.save(str(out / f"{postscript}.otf"))
    print(f"{postscript}.otf: {len(face.getGlyphOrder())} glyphs, {(out / f'{postscript}.otf').stat().st_size} bytes")
