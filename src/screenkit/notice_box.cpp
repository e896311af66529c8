/*
 * Shows short messages in a fixed box. PrepareNotice sets the colours DrawNotice draws with, so it
 * must come first, and FailureLines builds the lines to pass in.
 */
#include "screenkit/notice_box.h"

#include "platform/graph/graph.h"

namespace {

constexpr int TextLeft = 10;
constexpr int FirstLineTop = 10;
constexpr int LineStep = 10;

}  // namespace

void PrepareNotice() {
  SetColor(14);
  SetFillStyle(SolidFill, 1);
}

void DrawNotice(const std::vector<std::string>& Lines) {
  Bar(0, 0, NoticeRight, NoticeBottom);
  Rectangle(0, 0, NoticeRight, NoticeBottom);
  SetTextStyle(DefaultFont, HorizDir, 1);
  int y = FirstLineTop;
  for (const std::string& line : Lines) {
    OutTextXY(TextLeft, y, line);
    y += LineStep;
  }
}

std::vector<std::string> FailureLines(const std::string& Headline, const std::string& Reason) {
  const std::string joined = Headline + " (" + Reason + ")";
  // The width must be measured in the font DrawNotice writes with.
  SetTextStyle(DefaultFont, HorizDir, 1);
  // Keeps the left margin on the right as well: the joined line may be at most 480 pixels wide.
  if (TextLeft + TextWidth(joined) <= NoticeRight - TextLeft) {
    return {joined, "Press any key to continue."};
  }
  return {Headline, "(" + Reason + ")", "Press any key to continue."};
}
