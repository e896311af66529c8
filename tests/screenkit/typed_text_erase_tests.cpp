// What a user sees of the characters typed into the boxes at the sizes the screens use: each
// in a cell of its own with a blank column to either side, and each taken back by Backspace
// without a trace and without touching the one before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graph/graph.h"
#include "screenkit/input_boxes.h"
#include "support/in_process.h"
#include "support/menu_screen.h"
#include "support/picture.h"

namespace {

struct TypedBox {
  const char* What;
  const InputBoxKind* Kind;
  int Size;
  const char* Prompt;
  std::string Accepted;  // every character the box takes
};

const std::string Digits = "0123456789";

std::string TextBoxCharacters() {
  std::string characters;
  for (char c = '!'; c <= 'z'; ++c) {
    characters += c;
  }
  return characters;
}

// The boxes of the screens, with every real box's prompt: the first digit comes nearest the
// prompt's last letter in them.
const TypedBox Boxes[] = {
    {"the depth", &RealBox, 1, "Enter New Depth of Perspective Projection Plane'D'=", Digits + "."},
    {"the point count", &IntegerBox, 1,
     "Enter Number of points (MAX = 11 ) [Polygon 30]: ", Digits},
    {"the polygon count", &IntegerBox, 2, "Enter number of polygons (MAX = 30 ) : ", Digits},
    {"the shear axis", &IntegerBox, 2, "Enter Shear axis ( 0=X or 1=Y or 2=Z ) = ", Digits},
    {"a coordinate", &RealBox, 2, "Enter point 11 : ", Digits + "."},
    {"a displacement", &RealBox, 2, "Enter Displacement DeltaX", Digits + "."},
    {"a displacement", &RealBox, 2, "Enter Displacement DeltaY", Digits + "."},
    {"a displacement", &RealBox, 2, "Enter Displacement DeltaZ", Digits + "."},
    {"an angle", &RealBox, 2, "Enter Angle in degrees ThetaX", Digits + "."},
    {"an angle", &RealBox, 2, "Enter Angle in degrees ThetaY", Digits + "."},
    {"an angle", &RealBox, 2, "Enter Angle in degrees ThetaZ", Digits + "."},
    {"a factor", &RealBox, 2, "Enter Scale ScaleX", Digits + "."},
    {"a factor", &RealBox, 2, "Enter Scale ScaleY", Digits + "."},
    {"a factor", &RealBox, 2, "Enter Scale ScaleZ", Digits + "."},
    {"a shear value", &RealBox, 2, "Enter Shear Values : a = ", Digits + "."},
    {"a shear value", &RealBox, 2, "Enter Shear Values : b = ", Digits + "."},
    {"the file name", &TextBox, 2, "Enter Object filename to Save:", TextBoxCharacters()},
};

// The ink of a text in font 8 drawn alone at (x, 15), the row of the prompt and the echo.
PixelRect InkAt(const std::string& text, int size, int x) {
  ClearDevice();
  SetColor(1);
  SetTextStyle(ComplexFont, HorizDir, size);
  OutTextXY(x, 15, text);
  return BoundingBox(ScreenPicture(), {0, 0, 639, 479});
}

// The key of a character in a key script, whatever the script makes of the character itself.
std::string KeyOf(char c) {
  return "<code " + std::to_string(static_cast<int>(c)) + ">";
}

TEST(TypedTextErase, EveryCharacterFitsItsCellWithABlankColumnToSpare) {
  MenuScreen screen;
  for (const TypedBox& box : Boxes) {
    SetTextStyle(ComplexFont, HorizDir, box.Size);
    const int w = TextWidth(box.Prompt);
    const int h = TextHeight("V");
    const int c = TextWidth("V");
    const int eraseBottom = std::min(box.Kind->EraseDepth + h, 4 + 2 * h);
    const int firstCell = box.Kind->CellBase + w + c;
    const PixelRect prompt = InkAt(box.Prompt, box.Size, 17);
    for (char ch : box.Accepted) {
      // In cell 1: its ink from the cell's left edge to the column before the next cell's last,
      // so that a blank column stays to the next character, and within the rows of the bar.
      const PixelRect ink = InkAt(std::string(1, ch), box.Size, firstCell);
      const std::string what = std::string(box.What) + " (" + box.Prompt + "): " + ch;
      EXPECT_GE(ink.X1, firstCell) << what;
      EXPECT_LE(ink.X2, firstCell + c - 2) << what;
      EXPECT_GE(ink.Y1, 20) << what;
      EXPECT_LE(ink.Y2, eraseBottom) << what;
      EXPECT_LT(prompt.X2 + 1, ink.X1) << what << ": no blank column after the prompt";
    }
  }
}

TEST(TypedTextErase, TakingACharacterBackLeavesTheOneBeforeItAsItWas) {
  for (const TypedBox& box : Boxes) {
    if (box.Kind == &RealBox && box.Size == 2 && std::string(box.What) != "a coordinate") {
      continue;  // the other prompts of the real box at size 2 change nothing in the cells
    }
    for (char before : box.Accepted) {
      std::string keys = KeyOf(before) + "<shot before>";
      for (char c : box.Accepted) {
        keys += KeyOf(c) + "<Backspace><shot " + std::to_string(static_cast<int>(c)) + ">";
      }
      const InProcessRun run = RunOnMenuScreen(
          [&box] { RunInputBox(*box.Kind, box.Prompt, static_cast<uint8_t>(box.Size)); },
          keys + "<Enter>");
      // Compared over the top rows, which hold every box and all that typing can reach: the
      // bars of Backspace, too, which stop short of the frames below.
      const Picture expected = run.Shot("before");
      const PixelRect rows = {0, 0, 639, 79};
      for (char c : box.Accepted) {
        EXPECT_EQ(DifferingPixels(run.Shot(std::to_string(static_cast<int>(c))), expected, rows), 0)
            << box.What << ": " << c << " typed after " << before << " and taken back";
      }
    }
  }
}

}  // namespace
