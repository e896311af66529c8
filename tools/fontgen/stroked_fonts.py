"""A stroked font in code-page-866 order: ASCII from a Hershey set, Cyrillic from the Hershey
Cyrillic set, in design units with x from the glyph's left edge and y from the capitals' top."""

from dataclasses import dataclass
from pathlib import Path

from cyrillic_layout import BASELINE, CAP_TOP, cyrillic_glyphs
from hershey_font import HersheyGlyph, Point, ascii_glyphs

CAP_HEIGHT = BASELINE - CAP_TOP


@dataclass
class StrokedGlyph:
    advance: int
    strokes: list[list[Point]]


def _normalised(glyph: HersheyGlyph) -> StrokedGlyph:
    strokes = [[(x - glyph.left, y - CAP_TOP) for x, y in stroke] for stroke in glyph.strokes]
    return StrokedGlyph(glyph.right - glyph.left, strokes)


def cyrillic_letters(cyrillic_path: Path, roman_path: Path) -> dict[str, HersheyGlyph]:
    """The Cyrillic letters, completed with the roman set's I and i for Ї and ї."""
    return cyrillic_glyphs(ascii_glyphs(cyrillic_path), ascii_glyphs(roman_path))


def build_stroked_font(latin_path: Path, cyrillic: dict[str, HersheyGlyph],
                       table: list[int]) -> list[StrokedGlyph | None]:
    latin = ascii_glyphs(latin_path)
    glyphs: list[StrokedGlyph | None] = []
    for code, unicode in enumerate(table):
        if 0x20 <= code < 0x7F:
            glyphs.append(_normalised(latin[code]))
        elif chr(unicode) in cyrillic:
            glyphs.append(_normalised(cyrillic[chr(unicode)]))
        else:
            glyphs.append(None)
    return glyphs
