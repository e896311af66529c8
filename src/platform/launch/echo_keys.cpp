/*
 * Reads key codes in a loop, prints each one to the console and joins them into keystrokes for a
 * list redrawn after every keystroke. An extended key arrives as a 0 and then its code, so it
 * makes two console lines but one line on the screen.
 */
#include "platform/launch/echo_keys.h"

#include <cstdint>
#include <deque>
#include <string>

#include "platform/graph/graph.h"
#include "platform/pc/console.h"
#include "platform/pc/halt.h"
#include "platform/pc/keyboard.h"

namespace {

constexpr int ListTop = 40;
constexpr int LineStep = 10;
// Thirty lines from 40 in steps of 10 start the last one at 330, within the mode's 350 rows.
constexpr size_t ListLines = 30;

// One keystroke as a line: its codes, and the character of a plain printable code.
std::string Describe(Keystroke key) {
  if (key.Extended) {
    return "0, " + std::to_string(key.Code);
  }
  std::string line = std::to_string(key.Code);
  if (key.Code >= 32 && key.Code != 127) {
    line += "  '" + std::string(1, static_cast<char>(key.Code)) + "'";
  }
  return line;
}

void DrawScreen(const std::deque<std::string>& lines) {
  SetFillStyle(SolidFill, 0);
  Bar(1, 1, GetMaxX() - 1, GetMaxY() - 1);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  OutTextXY(16, 12, "Key codes as the program reads them. Esc ends.");
  int y = ListTop;
  for (const std::string& line : lines) {
    OutTextXY(16, y, line);
    y += LineStep;
  }
}

}  // namespace

void EchoKeys() {
  int16_t driver = EGA;
  int16_t mode = EGAHi;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    ConsoleWriteErrorLine("tessaloom: the 640x350 graphics mode cannot be opened");
    Halt(1);
  }
  std::deque<std::string> lines;
  DrawScreen(lines);
  Keystroke key;  // Extended once the 0 of an extended key is read
  for (;;) {
    const uint8_t code = ReadKey();
    ConsoleWriteLine(std::to_string(code));
    // A 0 starts an extended key only when none is pending; a 0 right after it would be that key's
    // code.
    if (!key.Extended && code == 0) {
      key.Extended = true;
      continue;
    }
    key.Code = code;
    lines.push_back(Describe(key));
    if (lines.size() > ListLines) {
      lines.pop_front();
    }
    // Drawn before the Esc test, so the closing Esc is listed too.
    DrawScreen(lines);
    if (key == KeyEsc) {
      break;
    }
    key = Keystroke{};
  }
  CloseGraph();
}
