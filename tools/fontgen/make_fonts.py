#!/usr/bin/env python3
"""Converts the public font data of two Debian packages into the committed glyph tables
src/platform/graph/font8x8_data.cpp and src/platform/graph/stroke_font_data.cpp (see docs/FONTS.md).

Run it from anywhere after installing console-setup-linux and hershey-fonts-data; the build
itself needs neither package."""

import argparse
from pathlib import Path

from cp866_table import read_cp866_table
from emit_tables import bitmap_source, stroke_source
from font_metrics import COMPLEX, SCRIPT
from psf_font import read_psf
from stroked_fonts import build_stroked_font, cyrillic_letters

REPO = Path(__file__).resolve().parents[2]

BITMAP_FONT = "FullCyrSlav-VGA8.psf.gz"
# The PC's arrowheads at 0x10 and 0x11 are drawn with the font's nearest shapes.
BITMAP_FALLBACKS = {0x25BA: 0x25B6, 0x25C4: 0x25C0}

SCRIPT_SET, COMPLEX_SET, CYRILLIC_SET = "scripts.jhf", "timesr.jhf", "cyrillic.jhf"


def bitmap_glyphs(font_path: Path, table: list[int]) -> list[bytes]:
    font = read_psf(font_path)
    if (font.width, font.height) != (8, 8):
        raise SystemExit(f"{font_path}: an 8x8 font is needed, not {font.width}x{font.height}")
    glyphs = []
    for code, unicode in enumerate(table):
        glyph = font.glyph_for(BITMAP_FALLBACKS.get(unicode, unicode)) if code else bytes(8)
        if glyph is None:
            raise SystemExit(f"{font_path}: no glyph for U+{unicode:04X} (code {code:#04x})")
        glyphs.append(glyph)
    return glyphs


def hershey_terms(copyright_path: Path) -> str:
    """The usage terms of the Hershey data as the package's copyright file gives them."""
    text = copyright_path.read_text(encoding="utf-8")
    start = text.index("License: hershey-license")
    lines = text[start:].split("\n")[1:]
    terms = []
    for line in lines:
        if not line.startswith((" ", "\t")):
            break
        terms.append(line[1:].replace("\t", "    ").rstrip())
    return "\n".join(terms)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--consolefonts", type=Path, default=Path("/usr/share/consolefonts"))
    parser.add_argument("--hershey", type=Path, default=Path("/usr/share/hershey-fonts"))
    parser.add_argument("--hershey-copyright", type=Path,
                        default=Path("/usr/share/doc/hershey-fonts-data/copyright"))
    parser.add_argument("--out", type=Path, default=REPO / "src/platform/graph")
    args = parser.parse_args()

    table = read_cp866_table(REPO)
    glyphs = bitmap_glyphs(args.consolefonts / BITMAP_FONT, table)
    (args.out / "font8x8_data.cpp").write_text(bitmap_source(glyphs, BITMAP_FONT, table))

    cyrillic = cyrillic_letters(args.hershey / CYRILLIC_SET, args.hershey / COMPLEX_SET)
    fonts = [(name, source, metrics, build_stroked_font(args.hershey / source, cyrillic, table,
                                                        metrics))
             for name, source, metrics in (("ScriptStrokeFont", SCRIPT_SET, SCRIPT),
                                           ("ComplexStrokeFont", COMPLEX_SET, COMPLEX))]
    terms = hershey_terms(args.hershey_copyright)
    (args.out / "stroke_font_data.cpp").write_text(stroke_source(fonts, CYRILLIC_SET, terms,
                                                                 table))


if __name__ == "__main__":
    main()
