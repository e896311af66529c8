"""The metrics of the stroked fonts: how their glyphs are spaced and how each size steps.

The screens lay text out with TextHeight ("H") and TextWidth("V") ("C"), and their rules hold
only for ink that sits well inside those measures (docs/FONTS.md gives the figures):
- a File List of 20 names at size 2 ends at 70 + 21 (H + 5), within the 480 rows: so H is at
  most 14 at size 2;
- Backspace clears a cell from 5 rows below the text's top, and a typed character fills a cell
  C wide: so the ink of every character a box takes starts 5 rows down or more and stays within
  the erased rows, and within its cell with a blank column to spare (the wide letters are
  narrowed for it); at size 1 the prompt's brackets and descenders stay inside the inner frame
  at 5 + 2H;
- menu entries start C in from the box's left edge while the inner frame stands 10 pixels
  beyond the widest entry's advance: so C may exceed the right bearing of an entry's last
  letter by 8 pixels at most, at size 3 for "Back to Main Menu", at size 2 for a File List;
- a menu's title (the script font at size 4) is drawn 10 rows above the box, yet stands inside
  it, below the inner frame 5 rows down and above its underline at the title's H: so the
  script font's text starts 17 rows down at size 4 and its baseline stands 8 rows below its H;
  that underline stays above the first entry of a File List."""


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
    drop: int = 0  # rows the baseline stands below the last row of TextHeight

    @property
    def height(self) -> int:
        """TextHeight: the room above, then the capitals, the baseline on the last row (or drop
        rows below it)."""
        return self.top + scaled(CAP_UNITS, self.scale) + 1 - self.drop


@dataclass(frozen=True)
class FontMetrics:
    left_shift: int  # the ink moves left by the glyph's left bearing, by this many units at most
    extra_right: int  # units added to every glyph's advance, on its right
    advances: dict[str, int]  # advances set outright, in place of the two above
    narrow_to: int  # the ink of these characters ends within this many units of the pen,
    narrowed: str  # squeezed towards the pen where it is wider
    sizes: tuple[SizeStep, ...]  # sizes 1 to 10


def _steps(scales: list[Fraction], tops: list[int], drops: list[int] | None = None
           ) -> tuple[SizeStep, ...]:
    drops = drops or [0] * len(scales)
    return tuple(SizeStep(scale, top, drop)
                 for scale, top, drop in zip(scales, tops, drops, strict=True))


# What the input boxes take: the text box codes 32 to 122, the number boxes a part of them.
TYPED = "".join(chr(code) for code in range(33, 123))

# Font 8. Size 2 draws capitals 8 pixels high (a third of a pixel a unit) below 6 blank rows:
# TextHeight 14 keeps a File List of 20 names on the screen, and the brackets' and descenders'
# ink within the rows Backspace clears in the text box. Size 1 is a little smaller, with the
# same TextHeight, which its prompts' brackets need inside the box; size 3, for the main menus,
# the largest that keeps an entry's frame off its last letter, and sizes 4 to 10 step by a third
# of a pixel a unit from capitals 28 pixels high. The ink moves left by up to 2 units (never
# past the pen, so the digits keep their column) and every glyph gains 2 units on its right.
# V's advance, the cell, is 23 units: 8 pixels at size 2, of which the ink of every character a
# box takes fills 7 at most, so the wide ones (m, w, W, M, @ and some capitals) are narrowed to
# end 19 units from the pen.
COMPLEX = FontMetrics(
    left_shift=2,
    extra_right=2,
    advances={"V": 23},
    narrow_to=19,
    narrowed=TYPED,
    sizes=_steps([Fraction(2, 7), Fraction(1, 3), Fraction(9, 20)] +
                 [Fraction(n, 3) for n in range(4, 11)],
                 [6, 6, 6] + [10] * 7),
)

# Font 5, for the menus' titles at size 4: 17 blank rows put the title, drawn 10 rows above the
# box, below the box's inner frame, and capitals 13 pixels high, with the baseline 8 rows below
# TextHeight, end two rows above its underline, which stays above a File List's first name.
# Other sizes scale alike. Its letters join up, so their spacing is left as drawn.
SCRIPT = FontMetrics(
    left_shift=0,
    extra_right=0,
    advances={},
    narrow_to=0,
    narrowed="",
    sizes=_steps([Fraction(n, 8) for n in range(1, 11)],
                 [4 * n + 2 for n in range(1, 11)],
                 [2 * n for n in range(1, 11)]),
)
