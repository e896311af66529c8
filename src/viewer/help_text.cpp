/*
 * Builds the help lines afresh on each call, converting them from UTF-8 to the screen font's code
 * page and ending with the projection line that matches the flag.
 */
#include "viewer/help_text.h"

#include "platform/pc/utf8.h"

namespace {

// Written in UTF-8 so that they stay readable here; the screen's font takes code page 866.
const char* const FixedLines[] = {
    "Помощь :- ",
    "--------",
    "ENTER : Перспективная/параллельная проэкции.",
    "3,6,9 : Изменение цвета линии, заполнения, фона.",
    " +/-  : Увеличить/уменьшить.",
    " 7/8  : Вращение вокруг оси Z.",
    " 4/5  : Вращение вокруг оси Y.",
    " 1/2  : Вращение вокруг оси X.",
    " Q/W  : Сдвиг по оси Z.",
    " A/S  : Сдвиг по оси Y.",
    " Z/X  : Сдвиг по оси X.",
    "  R   : Автопоказ.",
    " ESC  : Выход в главное меню.",
};

const char* const ParallelLine = "Текущее состояние = Параллельная проэкция.";
const char* const PerspectiveLine = "Текущее состояние = Перспективная проэкция.";

}  // namespace

std::vector<std::string> HelpTextLines(bool Parallel) {
  std::vector<std::string> lines;
  for (const char* line : FixedLines) {
    lines.push_back(Cp866FromUtf8(line));
  }
  // The 13 fixed lines take indexes 0 to 12, so this one gets 13. The help window picks lines by
  // index, so inserting one shifts its layout.
  lines.push_back(Cp866FromUtf8(Parallel ? ParallelLine : PerspectiveLine));
  return lines;
}
