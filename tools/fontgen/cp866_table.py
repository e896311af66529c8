"""The code page 866 table, read from the system's own source so that there is one table."""

import re
from pathlib import Path


def read_cp866_table(source_dir: Path) -> list[int]:
    """The 256 Unicode values of src/platform/pc/cp866.cpp, checked against Python's codec."""
    text = (source_dir / "src/platform/pc/cp866.cpp").read_text(encoding="utf-8")
    body = text[text.index("Cp866Table = {"):]
    body = body[: body.index("};")]
    body = re.sub(r"//[^\n]*", "", body)
    values = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]+)", body)]
    if len(values) != 256:
        raise SystemExit(f"cp866.cpp: expected 256 table entries, found {len(values)}")
    # The printable half and ASCII must agree with the standard codec; the symbols of the
    # control codes are the PC's screen glyphs, which the codec does not know.
    for code in list(range(0x20, 0x7F)) + list(range(0x80, 0x100)):
        expected = ord(bytes([code]).decode("cp866"))
        if values[code] != expected:
            raise SystemExit(f"cp866.cpp: code {code:#04x} is U+{values[code]:04X}, "
                             f"the codec says U+{expected:04X}")
    return values
