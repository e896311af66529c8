"""The Cyrillic letters of the Hershey Cyrillic set, and the few letters it lacks built from
its others (a breve for Й, two dots for Ё and ё, a mirrored Э for Є, ...)."""

from copy import deepcopy

from hershey_font import HersheyGlyph, Point

# Which ASCII slot of cyrillic.jhf holds which letter (the set follows a phonetic keyboard).
CYRILLIC_SLOTS = {
    "А": "A", "Б": "B", "В": "V", "Г": "G", "Д": "D", "Е": "[", "Ж": "H", "З": "Z",
    "И": "I", "К": "K", "Л": "L", "М": "M", "Н": "N", "О": "O", "П": "P", "Р": "R",
    "С": "S", "Т": "T", "У": "Y", "Ф": "F", "Х": "X", "Ц": "`", "Ч": "J", "Ш": "Q",
    "Щ": "W", "Ъ": "]", "Ы": "$", "Ь": "_", "Э": "C", "Ю": "U", "Я": "^",
    "а": "a", "б": "b", "в": "v", "г": "g", "д": "d", "е": "{", "ж": "h", "з": "z",
    "и": "i", "й": "e", "к": "k", "л": "l", "м": "m", "н": "n", "о": "o", "п": "p",
    "р": "r", "с": "s", "т": "t", "у": "y", "ф": "f", "х": "x", "ц": "%", "ч": "j",
    "ш": "q", "щ": "w", "ъ": "|", "ы": "&", "ь": "~", "ю": "u", "я": "}",
}
# The set's small э (slot "c") is a copy of its capital; it is built from a mirrored с.

CAP_TOP = -12  # Hershey rows: the top of the capitals, of the small letters, the baseline
X_HEIGHT_TOP = -5
BASELINE = 9


def _shifted(strokes: list[list[Point]], dx: int, dy: int) -> list[list[Point]]:
    return [[(x + dx, y + dy) for x, y in stroke] for stroke in strokes]


def _with_accent(base: HersheyGlyph, accent: list[list[Point]]) -> HersheyGlyph:
    glyph = deepcopy(base)
    glyph.strokes += deepcopy(accent)
    return glyph


def _centre(strokes: list[list[Point]]) -> int:
    xs = [x for stroke in strokes for x, _ in stroke]
    return (min(xs) + max(xs)) // 2


def _top(strokes: list[list[Point]]) -> int:
    return min(y for stroke in strokes for _, y in stroke)


def _dots(glyph: HersheyGlyph) -> list[list[Point]]:
    """Two small diamond dots over the letter, their lower tips 3 rows above its top."""
    centre, row = _centre(glyph.strokes), _top(glyph.strokes) - 3
    return [[(x, row), (x - 1, row - 1), (x, row - 2), (x + 1, row - 1), (x, row)]
            for x in (centre - 3, centre + 3)]


def _breve_over(glyph: HersheyGlyph, breve: list[list[Point]], dy: int) -> HersheyGlyph:
    return _with_accent(glyph, _shifted(breve, _centre(glyph.strokes) - _centre(breve), dy))


def _mirrored(glyph: HersheyGlyph) -> HersheyGlyph:
    return HersheyGlyph(-glyph.right, -glyph.left,
                        [[(-x, y) for x, y in stroke] for stroke in glyph.strokes])


def _without_dot(glyph: HersheyGlyph) -> HersheyGlyph:
    """ı from i: without the strokes that lie wholly above its longest stroke."""
    body_top = _top([max(glyph.strokes, key=len)])
    strokes = [s for s in glyph.strokes if max(y for _, y in s) >= body_top]
    return HersheyGlyph(glyph.left, glyph.right, strokes)


def _small_e_reversed(small_es: HersheyGlyph) -> HersheyGlyph:
    glyph = _mirrored(small_es)
    xs = [x for stroke in glyph.strokes for x, _ in stroke]
    middle = (X_HEIGHT_TOP + BASELINE) // 2
    glyph.strokes.append([((min(xs) + max(xs)) // 2 - 2, middle), (max(xs) - 1, middle)])
    return glyph


def cyrillic_glyphs(cyrillic: dict[int, HersheyGlyph],
                    roman: dict[int, HersheyGlyph]) -> dict[str, HersheyGlyph]:
    """Every Cyrillic letter of code page 866 by its character; Ї and ї from the roman I, i."""
    letters = {letter: cyrillic[ord(slot)] for letter, slot in CYRILLIC_SLOTS.items()}
    letters["э"] = _small_e_reversed(letters["с"])
    breve = [s for s in letters["й"].strokes if max(y for _, y in s) < X_HEIGHT_TOP]
    raise_to_capital = CAP_TOP - X_HEIGHT_TOP - 1
    letters["Й"] = _breve_over(letters["И"], breve, raise_to_capital)
    letters["Ў"] = _breve_over(letters["У"], breve, raise_to_capital)
    letters["ў"] = _breve_over(letters["у"], breve, 0)
    letters["Ё"] = _with_accent(letters["Е"], _dots(letters["Е"]))
    letters["ё"] = _with_accent(letters["е"], _dots(letters["е"]))
    letters["Є"] = _mirrored(letters["Э"])
    letters["є"] = _mirrored(letters["э"])
    capital_i, dotless_i = roman[ord("I")], _without_dot(roman[ord("i")])
    letters["Ї"] = _with_accent(capital_i, _dots(capital_i))
    letters["ї"] = _with_accent(dotless_i, _dots(dotless_i))
    return letters
