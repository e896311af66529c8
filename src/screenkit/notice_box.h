// The notices of the dialogs: a blue box framed in yellow at the top-left corner, (0, 0) to
// (500, 40), with lines of yellow text in font 0 from (10, 10), one every 10 pixels. Nothing
// under it is saved: a caller that wants the screen back saves (0, 0)-(500, 40) first.
#pragma once

#include <string>
#include <vector>

constexpr int NoticeRight = 500;
constexpr int NoticeBottom = 40;

// Sets colour 14 and solid fill in colour 1 (a caller saving the screen does so after this).
void PrepareNotice();
// Draws the box and the lines, in the state PrepareNotice set.
void DrawNotice(const std::vector<std::string>& Lines);
// The two lines of a failure: Headline followed by Reason when the line still fits in the box,
// Reason on a line of its own otherwise, then "Press any key to continue.".
std::vector<std::string> FailureLines(const std::string& Headline, const std::string& Reason);
