/*
 * Draws a prompt box, then runs one key loop that filters, echoes and erases by the limits of an
 * InputBoxKind. The three Input functions differ only in the kind they pass and in how they turn
 * the returned text into a value. The loop draws with the colour, fill and font that DrawBox
 * leaves set, so the box must come first.
 */
#include "screenkit/input_boxes.h"

#include <algorithm>

#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"

namespace {

constexpr int BoxLeft = 10;
constexpr int BoxTop = 10;
constexpr int EchoTop = 15;
constexpr int EraseTop = 20;

// A Point of 0 means no extra character; without that test a key code of 0 would be accepted.
bool Accepts(const InputBoxKind& kind, uint8_t code) {
  return (code >= kind.FirstCode && code <= kind.LastCode) ||
         (kind.Point != 0 && code == kind.Point);
}

struct BoxMeasures {
  int PromptWidth;  // W
  int CellHeight;   // H
  int CellWidth;    // C
};

// Cells count from 1: with W = 100 and C = 10 the integer box echoes its first digit at 17 + 100 +
// 10 = 127.
int CellX(const InputBoxKind& kind, const BoxMeasures& m, int cell) {
  return kind.CellBase + m.PromptWidth + cell * m.CellWidth;
}

// The text box's bar would reach past its bottom frame with a font no taller than 14 rows (and
// paint a gap into both frames), so every bar ends inside the inner frame at the latest.
int EraseBottom(const InputBoxKind& kind, const BoxMeasures& m) {
  // With H = 14 the text box would erase down to 25 + 14 = 39; the inner frame lies at 33, so the
  // bar stops at 32.
  const int innerFrameBottom = BoxTop + 2 * m.CellHeight - 5;
  return std::min(kind.EraseDepth + m.CellHeight, innerFrameBottom - 1);
}

BoxMeasures DrawBox(const InputBoxKind& kind, const std::string& prompt, uint8_t textSize) {
  SetFillStyle(SolidFill, 7);
  SetTextStyle(ComplexFont, HorizDir, textSize);
  const BoxMeasures m{TextWidth(prompt), TextHeight("V"), TextWidth("V")};
  const int right = BoxLeft + m.PromptWidth + kind.WidthFactor * m.CellHeight;
  const int bottom = BoxTop + 2 * m.CellHeight;
  Bar(BoxLeft, BoxTop, right, bottom);
  SetColor(1);
  Rectangle(BoxLeft, BoxTop, right, bottom);
  Rectangle(BoxLeft + 5, BoxTop + 5, right - 5, bottom - 5);
  OutTextXY(17, 15, prompt);
  return m;
}

}  // namespace

std::string RunInputBox(const InputBoxKind& Kind, const std::string& Prompt, uint8_t TextSize) {
  const BoxMeasures m = DrawBox(Kind, Prompt, TextSize);
  std::string typed;
  for (;;) {
    uint8_t key = ReadKey();
    if (key == 0) {
      key = ReadKey();
    }
    if (key == KeyEnter.Code) {
      return typed;
    }
    if (Accepts(Kind, key)) {
      if (static_cast<int>(typed.size()) < Kind.MaxChars) {
        typed.push_back(static_cast<char>(key));
        OutTextXY(CellX(Kind, m, static_cast<int>(typed.size())), EchoTop, std::string(1, key));
      }
    } else if (key == KeyBackspace.Code && !typed.empty()) {
      // Taken before the pop, while the size is still the number of the last character's cell.
      const int x = CellX(Kind, m, static_cast<int>(typed.size()));
      typed.pop_back();
      Bar(x, EraseTop, x + m.CellWidth, EraseBottom(Kind, m));
    }
  }
}

void InputInteger(const std::string& Prompt, uint16_t& N, uint8_t TextSize) {
  const std::string digits = RunInputBox(IntegerBox, Prompt, TextSize);
  uint32_t value = 0;
  for (char digit : digits) {
    // Reducing at each digit gives the same remainder as reducing once at the end: 70000 becomes
    // 4464.
    value = (value * 10 + static_cast<uint32_t>(digit - '0')) % 65536;
  }
  N = static_cast<uint16_t>(value);
}

void InputReal(const std::string& Prompt, Real48& R, uint8_t TextSize) {
  R = Real48FromText(RunInputBox(RealBox, Prompt, TextSize));
}

void InputText(const std::string& Prompt, std::string& S, uint8_t TextSize) {
  S.clear();
  S = RunInputBox(TextBox, Prompt, TextSize);
}
