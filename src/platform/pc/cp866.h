// Code page 866, the character set of every text of the system (Latin and Cyrillic).
#pragma once

#include <cstdint>

// The Unicode character that code c shows (0x00-0x1F and 0x7F as the PC's symbols).
char32_t Cp866ToUnicode(uint8_t c);
// The code of a Unicode character: codes below 0x80 as themselves, the rest by the table;
// -1 when the character is not in code page 866.
int UnicodeToCp866(char32_t u);
