// Pictures of the screen as palette PNGs: the frame's own size, its indexes as they are, and a
// palette of exactly the 16 colours as displayed (index 0 the background colour).
#pragma once

#include <string>

#include "platform/graph/screen.h"

// Writes the frame (a black 640x480 picture for the text screen); false with a reason on error.
bool WriteScreenPng(const std::string& path, const ScreenFrame& frame, std::string& error);
