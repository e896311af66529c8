// The prompt boxes through which every value is typed. Each draws a framed light-grey box at
// (10, 10) holding the prompt in font 8 at TextSize, echoes the accepted keys after the prompt
// in blue, takes back the last character with Backspace, and returns on Enter. An extended key
// counts as the character of its scan code. The boxes save nothing of what they cover and leave
// colour 1, solid fill in colour 7 and font 8 at TextSize. Each needs an open graphics mode.
#pragma once

#include <cstdint>
#include <string>

#include "model/real48.h"

// How one kind of box lays out and filters its input.
struct InputBoxKind {
  int WidthFactor;    // K: the box is W + K * H wide (W the prompt's width, H the height of "V")
  int MaxChars;       // further accepted keys are ignored
  int CellBase;       // cell k lies at x = CellBase + W + k * C (C the width of "V")
  int EraseDepth;     // Backspace clears down to y = EraseDepth + H, inside the inner frame
  uint8_t FirstCode;  // accepted codes: FirstCode to LastCode, and Point when it is not 0
  uint8_t LastCode;
  uint8_t Point;
};

constexpr InputBoxKind IntegerBox = {5, 5, 17, 15, '0', '9', 0};
constexpr InputBoxKind RealBox = {5, 5, 10, 15, '0', '9', '.'};
constexpr InputBoxKind TextBox = {12, 12, 17, 25, ' ', 'z', 0};

// Runs one box of that kind to Enter and returns the text typed.
std::string RunInputBox(const InputBoxKind& Kind, const std::string& Prompt, uint8_t TextSize);

// 0 to 5 digits; N := their decimal value modulo 65536 (the empty text gives 0).
void InputInteger(const std::string& Prompt, uint16_t& N, uint8_t TextSize);
// Digits and points; R := their decimal value, or 0 for a text that is not digits with at most
// one point (the empty text, "1.2.3"); "." gives 0, "5." 5 and ".5" 0.5.
void InputReal(const std::string& Prompt, Real48& R, uint8_t TextSize);
// Up to 12 characters of codes 32 to 122; S is emptied at the start and holds them at the end.
void InputText(const std::string& Prompt, std::string& S, uint8_t TextSize);
