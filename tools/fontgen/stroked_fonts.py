"""A stroked font in code-page-866 order: ASCII from a Hershey set, Cyrillic from the Hershey
Cyrillic set, in design units with x from the pen and y from the capitals' top, spaced by the
font's metrics (font_metrics.py)."""

from dataclasses import dataclass
from pathlib import Path

from cyrillic_layout import CAP_TOP, cyrillic_glyphs
from font_metrics import FontMetrics
from hershey_font import HersheyGlyph, Point, ascii_glyphs


@dataclass
class StrokedGlyph:
    advance: int
    strokes: list[list[Point]]


def _normalised(glyph: HersheyGlyph, metrics: FontMetrics, char: str) -> StrokedGlyph:
    points = [x for stroke in glyph.strokes for x, _ in stroke]
    bearing = min(points) - glyph.left if points else 0
    dx = glyph.left + min(metrics.left_shift, max(bearing, 0))
    strokes = [[(x - dx, y - CAP_TOP) for x, y in stroke] for stroke in glyph.strokes]
    advance = metrics.advances.get(char, glyph.right - glyph.left + metrics.extra_right)
    return StrokedGlyph(advance, strokes)


def cyrillic_letters(cyrillic_path: Path, roman_path: Path) -> dict[str, HersheyGlyph]:
    """The Cyrillic letters, completed with the roman set's I and i for Ї and ї."""
    return cyrillic_glyphs(ascii_glyphs(cyrillic_path), ascii_glyphs(roman_path))


def build_stroked_font(latin_path: Path, cyrillic: dict[str, HersheyGlyph], table: list[int],
                       metrics: FontMetrics) -> list[StrokedGlyph | None]:
    latin = ascii_glyphs(latin_path)
    glyphs: list[StrokedGlyph | None] = []
    for code, unicode in enumerate(table):
        if 0x20 <= code < 0x7F:
            glyphs.append(_normalised(latin[code], metrics, chr(code)))
        elif chr(unicode) in cyrillic:
            glyphs.append(_normalised(cyrillic[chr(unicode)], metrics, chr(unicode)))
        else:
            glyphs.append(None)
    return glyphs
