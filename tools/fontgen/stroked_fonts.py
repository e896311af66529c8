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


def _narrowed(strokes: list[list[Point]], limit: int) -> tuple[list[list[Point]], int]:
    """The strokes squeezed towards the pen so that their ink ends at limit, and the units
    taken off."""
    left = min(x for stroke in strokes for x, _ in stroke)
    right = max(x for stroke in strokes for x, _ in stroke)
    if right <= limit:
        return strokes, 0
    squeezed = [[(left + round((x - left) * (limit - left) / (right - left)), y) for x, y in stroke]
                for stroke in strokes]
    return squeezed, right - limit


def _normalised(glyph: HersheyGlyph, metrics: FontMetrics, char: str) -> StrokedGlyph:
    points = [x for stroke in glyph.strokes for x, _ in stroke]
    bearing = min(points) - glyph.left if points else 0
    dx = glyph.left + min(metrics.left_shift, max(bearing, 0))
    strokes = [[(x - dx, y - CAP_TOP) for x, y in stroke] for stroke in glyph.strokes]
    taken = 0
    if char in metrics.narrowed:
        strokes, taken = _narrowed(strokes, metrics.narrow_to)
    advance = metrics.advances.get(char, glyph.right - glyph.left + metrics.extra_right - taken)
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
