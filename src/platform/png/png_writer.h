// Pictures of the screen as palette PNGs: the frame's own size, its indexes as they are, and a
// palette of exactly the 16 colours as displayed (index 0 the background colour).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graph/screen.h"

// The PNG file of the frame (a black 640x480 picture for the text screen); false with a reason.
bool EncodeScreenPng(const ScreenFrame& frame, std::vector<uint8_t>& bytes, std::string& error);

// Writes that PNG as the file path through the safe replacement of file_writer.h (a link at the
// name is replaced, a failed write leaves what was there); false with a reason ("Permission
// denied.", "A FIFO, not a regular file.").
bool WriteScreenPng(const std::string& path, const ScreenFrame& frame, std::string& error);
