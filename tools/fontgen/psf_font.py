"""Reading a PC Screen Font (version 1 or 2, optionally gzipped) with its Unicode table."""

import gzip
import struct
from pathlib import Path


class PsfFont:
    def __init__(self, width: int, height: int, glyphs: list[bytes], unicode_map: dict[int, int]):
        self.width = width
        self.height = height
        self.glyphs = glyphs
        self.unicode_map = unicode_map  # Unicode value -> glyph index (first glyph that lists it)

    def glyph_for(self, code_point: int) -> bytes | None:
        index = self.unicode_map.get(code_point)
        return None if index is None else self.glyphs[index]


def _read_psf1(data: bytes) -> PsfFont:
    mode, height = data[2], data[3]
    count = 512 if mode & 0x01 else 256
    glyphs = [data[4 + i * height: 4 + (i + 1) * height] for i in range(count)]
    unicode_map: dict[int, int] = {}
    if mode & 0x02:
        pos, glyph = 4 + count * height, 0
        while glyph < count and pos + 2 <= len(data):
            (value,) = struct.unpack_from("<H", data, pos)
            pos += 2
            if value == 0xFFFF:
                glyph += 1
            elif value != 0xFFFE:  # 0xFFFE starts combining sequences, which we skip
                unicode_map.setdefault(value, glyph)
    return PsfFont(8, height, glyphs, unicode_map)


def _read_psf2(data: bytes) -> PsfFont:
    _, _, header_size, flags, count, glyph_size, height, width = struct.unpack_from("<8I", data)
    glyphs = [data[header_size + i * glyph_size: header_size + (i + 1) * glyph_size]
              for i in range(count)]
    unicode_map: dict[int, int] = {}
    if flags & 0x01:
        table = data[header_size + count * glyph_size:]
        for glyph, entry in enumerate(table.split(b"\xff")[:count]):
            single = entry.split(b"\xfe")[0]
            for char in single.decode("utf-8"):
                unicode_map.setdefault(ord(char), glyph)
    return PsfFont(width, height, glyphs, unicode_map)


def read_psf(path: Path) -> PsfFont:
    data = path.read_bytes()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    if data[:2] == b"\x36\x04":
        return _read_psf1(data)
    if data[:4] == b"\x72\xb5\x4a\x86":
        return _read_psf2(data)
    raise SystemExit(f"{path}: not a PSF font")
