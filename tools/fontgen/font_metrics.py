"""The metrics of the stroked fonts: how their glyphs are spaced and how each size steps.

The screens lay text out with TextHeight ("H") and TextWidth("V") ("C"), and their rules hold
only for ink that sits well inside those measures (docs/FONTS.md gives the figures):
- Backspace clears a cell from 5 rows below the text's top down to 15 + H (the text box to
  25 + H), inside an inner frame at 5 + 2H, and a typed character fills a cell C wide: so at
  sizes 1 and 2 the capitals start 5 rows down or more (more at size 2, where brackets rise
  above them), every digit lies within its cell, H is at least 13 at size 1 and 21 at size 2,
  and a box at size 2 stays within the 61 rows that the Save dialog keeps under it and within
  the screen's width;
- menu entries start C in from the box's left edge while the inner frame stands 10 pixels
  beyond the widest entry's advance: so C may exceed the right bearing of an entry's last
  letter by 8 pixels at most, at size 3 for "Back to Main Menu", at size 2 for a File List;
- a menu's title (the script font at size 4, drawn 10 rows above the box) lies within the box,
  its underline H below the box's top, and the first entry (at size 3, or 2 in the File List)
  starts below that line.
A cell wide enough for the digits and a right margin of 8 pixels pull against each other as
the size grows, so sizes 2 and 3 step less apart than the others, the glyphs carry their
spacing on their right, and V is set tighter than it is drawn."""

from dataclasses import dataclass
from fractions import Fraction

from cyrillic_layout import BASELINE, CAP_TOP

CAP_UNITS = BASELINE - CAP_TOP  # design units from the top of the capitals to the baseline


def scaled(units: int, scale: Fraction) -> int:
    """Design units to pixels, halves rounded up, as the library draws them."""
    return (2 * units * scale.numerator + scale.denominator) // (2 * scale.denominator)


@dataclass(frozen=True)
class SizeStep:
    scale: Fraction  # pixels per design unit
    top: int  # blank rows above the capitals

    @property
    def height(self) -> int:
        """TextHeight: the room above, then the capitals, the baseline on the last row."""
        return self.top + scaled(CAP_UNITS, self.scale) + 1


@dataclass(frozen=True)
class FontMetrics:
    left_shift: int  # the ink moves left by the glyph's left bearing, by this many units at most
    extra_right: int  # units added to every glyph's advance, on its right
    advances: dict[str, int]  # advances set outright, in place of the two above
    sizes: tuple[SizeStep, ...]  # sizes 1 to 10


def _steps(scales: list[Fraction], tops: list[int]) -> tuple[SizeStep, ...]:
    return tuple(SizeStep(scale, top) for scale, top in zip(scales, tops, strict=True))


# Font 8. Size 4 draws capitals 28 pixels high, as the design size, and sizes 4 to 10 step by a
# third of a pixel a unit; size 1 is a third of a pixel, size 2 7/12 and size 3 7/10, the
# largest that keep the rules (capitals 7, 12, 15, 28, 35, 42 ... pixels high). 10 rows of room
# from size 2 on hold the brackets and the accents of Ё and Й, and put a File List's first name
# below its title's underline. The ink moves left by up to 2 units (never past the pen, so the
# digits keep their cells), and every glyph gains 2 units on its right: together they give an
# entry's last letter the right bearing its frame needs. V, whose width is the cell, is set 3
# units tighter than its ink.
COMPLEX = FontMetrics(
    left_shift=2,
    extra_right=2,
    advances={"V": 17},
    sizes=_steps([Fraction(1, 3), Fraction(7, 12), Fraction(7, 10)] +
                 [Fraction(n, 3) for n in range(4, 11)],
                 [5] + [10] * 9),
)

# Font 5, for the menus' titles at size 4: 10 rows of room put the title, drawn 10 rows above
# the box, inside it; capitals 25 pixels high keep the underline above a File List's first
# name. Other sizes scale alike, with two and a half rows of room a size. Its letters join up,
# so their spacing is left as drawn.
SCRIPT = FontMetrics(
    left_shift=0,
    extra_right=0,
    advances={},
    sizes=_steps([Fraction(25 * n, 84) for n in range(1, 11)],
                 [3, 5, 8, 10, 13, 15, 18, 20, 23, 25]),
)
