/*
 * Measures and draws text in one of two ways, picked by font number: strokes joined by RasterLine,
 * or 8x8 glyphs painted as dots and bars. The public calls first raise the size to at least 1,
 * which the size table's index relies on. Stroked text keeps its pen in design units and turns it
 * to pixels only at each point, so drawing and measuring share one scale and one rounding.
 */
#include "platform/graph/text.h"

#include <algorithm>
#include <climits>

#include "platform/graph/font_data.h"

namespace {

constexpr int BitmapCell = 8;

int Clamped(long long v) {
  // A position past the int range stops at its limit; a plain cast could wrap it round onto the
  // page.
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

const StrokeFont* StrokedFont(int font) {
  switch (font) {
    case ScriptFontId:
      return &ScriptStrokeFont;
    case ComplexFontId:
      return &ComplexStrokeFont;
    default:
      return nullptr;  // any other number is drawn in font 0
  }
}

int EffectiveSize(int size) {
  return std::max(size, 1);
}

const StrokeSize& SizeStep(const StrokeFont& font, int size) {
  // Needs a size of at least 1, since 0 would index entry -1; only the upper end is held here.
  return font.Sizes[std::min(size, StrokeSizeCount) - 1];
}

// Design units to pixels at a size, rounded to the nearest pixel (halves up).
long long ScaleUnits(const StrokeSize& step, long long units) {
  const long long num = units * step.Num;
  const long long den = step.Den;
  // Half a pixel is added, then the quotient floored. With Num 1 and Den 4, -7 units give twice =
  // -14 + 4 = -10; -10 / 8 truncates to -1 with a remainder, so the result is -2, the nearest to
  // -1.75.
  const long long twice = 2 * num + den;
  const long long q = twice / (2 * den);
  return (twice % (2 * den) != 0 && twice < 0) ? q - 1 : q;
}

// A code without a glyph takes the room of a blank and draws nothing.
int AdvanceUnits(const StrokeFont& font, uint8_t code) {
  const int advance = font.Glyphs[code].Advance;
  return advance != 0 ? advance : font.Glyphs[uint8_t{' '}].Advance;
}

long long StrokedWidthUnits(const StrokeFont& font, const std::string& text) {
  long long units = 0;
  for (char c : text) {
    // Without the cast, codes from 128 up would index before the table where char is signed.
    units += AdvanceUnits(font, static_cast<uint8_t>(c));
  }
  return units;
}

// y is the top of the capitals.
void DrawStrokedGlyph(Page& page, const ClipRect& clip, long long penUnits, int x, long long y,
                      const StrokeFont& font, const StrokeSize& step, uint8_t colour,
                      uint8_t code) {
  const StrokeGlyph& glyph = font.Glyphs[code];
  const int8_t* points = font.Points + 2 * static_cast<size_t>(glyph.Start);
  bool penDown = false;
  int lastX = 0;
  int lastY = 0;
  for (int i = 0; i < glyph.Count; ++i) {
    const int8_t gx = points[2 * i];
    const int8_t gy = points[2 * i + 1];
    // The mark stands in the x place and its y is ignored; the next point only starts a new
    // stroke.
    if (gx == StrokePenUp) {
      penDown = false;
      continue;
    }
    // Pen and point are added before scaling, so rounding does not build up: at half a pixel a
    // unit, advances of 3 units put characters at 0, 2 and 3, not 0, 2 and 4.
    const int px = Clamped(x + ScaleUnits(step, penUnits + gx));
    const int py = Clamped(y + ScaleUnits(step, gy));
    if (penDown) {
      RasterLine(page, clip, lastX, lastY, px, py, colour);
    }
    penDown = true;
    lastX = px;
    lastY = py;
  }
}

void DrawStrokedText(Page& page, const ClipRect& clip, int x, int y, const StrokeFont& font,
                     int size, uint8_t colour, const std::string& text) {
  const StrokeSize& step = SizeStep(font, size);
  const long long capTop = static_cast<long long>(y) + step.Top;
  long long penUnits = 0;
  for (char c : text) {
    const auto code = static_cast<uint8_t>(c);
    DrawStrokedGlyph(page, clip, penUnits, x, capTop, font, step, colour, code);
    penUnits += AdvanceUnits(font, code);
  }
}

// A glyph at size 1 that the clip shows whole, its dots written straight to the page: the
// viewer's banner draws its two lines at every frame.
void DrawWholeGlyph(Page& page, int left, int top, const uint8_t* rows, uint8_t colour) {
  // Nothing here tests the clip, so the caller must have found the whole cell inside it.
  uint8_t* pixels = page.Pixels.data() + static_cast<size_t>(top) * page.Width + left;
  for (int row = 0; row < BitmapCell; ++row, pixels += page.Width) {
    for (int bit = 0; bit < BitmapCell; ++bit) {
      const bool lit = (rows[row] & (0x80 >> bit)) != 0;
      pixels[bit] = lit ? colour : pixels[bit];  // chosen without a branch on every dot
    }
  }
}

// Each run of lit pixels in a glyph row becomes one bar of size x size pixels a dot.
void DrawBitmapText(Page& page, const ClipRect& clip, int x, int y, int size, uint8_t colour,
                    const std::string& text) {
  const long long cell = static_cast<long long>(BitmapCell) * size;
  for (size_t i = 0; i < text.size(); ++i) {
    const long long left = x + static_cast<long long>(i) * cell;
    // Later characters lie further right still, so none can show.
    if (left > clip.X2) {
      break;
    }
    const uint8_t* rows = BitmapGlyph(static_cast<uint8_t>(text[i]));
    if (size == 1 && left >= clip.X1 && left + BitmapCell - 1 <= clip.X2 && y >= clip.Y1 &&
        static_cast<long long>(y) + BitmapCell - 1 <= clip.Y2) {
      DrawWholeGlyph(page, static_cast<int>(left), y, rows, colour);
      continue;
    }
    for (int row = 0; row < BitmapCell; ++row) {
      const long long top = y + static_cast<long long>(row) * size;
      for (int bit = 0; bit < BitmapCell;) {
        if ((rows[row] & (0x80 >> bit)) == 0) {
          ++bit;
          continue;
        }
        const int first = bit;
        while (bit < BitmapCell && (rows[row] & (0x80 >> bit)) != 0) {
          ++bit;
        }
        // Corners are inclusive, hence the - 1. A row of 0x3C at size 2 has first = 2 and bit = 6,
        // giving columns left + 4 to left + 11.
        RasterBar(page, clip, Clamped(left + first * size), Clamped(top),
                  Clamped(left + bit * size - 1), Clamped(top + size - 1), colour);
      }
    }
  }
}

}  // namespace

int FontTextWidth(int font, int size, const std::string& text) {
  size = EffectiveSize(size);
  if (const StrokeFont* stroked = StrokedFont(font)) {
    // Summed first and rounded once, so the width ends where the next character's pen would stand.
    return Clamped(ScaleUnits(SizeStep(*stroked, size), StrokedWidthUnits(*stroked, text)));
  }
  return Clamped(static_cast<long long>(BitmapCell) * size * static_cast<long long>(text.size()));
}

int FontTextHeight(int font, int size) {
  size = EffectiveSize(size);
  if (const StrokeFont* stroked = StrokedFont(font)) {
    return SizeStep(*stroked, size).Height;
  }
  return Clamped(static_cast<long long>(BitmapCell) * size);
}

void FontDrawText(Page& page, const ClipRect& clip, int x, int y, int font, int size,
                  uint8_t colour, const std::string& text) {
  size = EffectiveSize(size);
  if (const StrokeFont* stroked = StrokedFont(font)) {
    DrawStrokedText(page, clip, x, y, *stroked, size, colour, text);
  } else {
    DrawBitmapText(page, clip, x, y, size, colour, text);
  }
}

const uint8_t* BitmapGlyph(uint8_t code) {
  return Font8x8Glyphs[code];
}
