"""Reading Hershey fonts in the .jhf format: 96 glyphs for the characters 32 to 127."""

from dataclasses import dataclass, field
from pathlib import Path

Point = tuple[int, int]


@dataclass
class HersheyGlyph:
    left: int  # bearings relative to the glyph's centre line
    right: int
    strokes: list[list[Point]] = field(default_factory=list)  # y grows downward


def _parse_glyph(record: str) -> HersheyGlyph:
    count = int(record[5:8])
    data = record[8: 8 + 2 * count]
    glyph = HersheyGlyph(ord(data[0]) - ord("R"), ord(data[1]) - ord("R"))
    stroke: list[Point] = []
    for i in range(2, len(data), 2):
        pair = data[i: i + 2]
        if pair == " R":  # pen up
            if stroke:
                glyph.strokes.append(stroke)
            stroke = []
        else:
            stroke.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
    if stroke:
        glyph.strokes.append(stroke)
    return glyph


def read_jhf(path: Path) -> list[HersheyGlyph]:
    """The glyphs in file order. Long records continue on the following lines."""
    glyphs, record = [], ""
    for line in path.read_text(encoding="ascii").split("\n"):
        if not record and not line.strip():
            continue
        record += line
        if len(record) - 8 >= 2 * int(record[5:8]):
            glyphs.append(_parse_glyph(record))
            record = ""
    return glyphs


def ascii_glyphs(path: Path) -> dict[int, HersheyGlyph]:
    """Glyphs by character code 32 to 126 (the 96th, at 127, is not an ASCII character)."""
    glyphs = read_jhf(path)
    if len(glyphs) != 96:
        raise SystemExit(f"{path}: expected 96 glyphs, found {len(glyphs)}")
    return {32 + i: glyph for i, glyph in enumerate(glyphs[:95])}
