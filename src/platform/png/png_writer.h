// Pictures of the screen as PNGs, in two kinds: the page itself, for the headless shots and pixel
// tests, and the picture as the window shows it, for a user's pictures of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graph/screen.h"

// The frame at its own size as a 4-bit palette PNG: its indexes as they are, and a palette of
// exactly the 16 colours as displayed (index 0 the background colour); a black 640x480 picture
// for the text screen. False with a reason on error.
bool EncodeScreenPng(const ScreenFrame& frame, std::vector<uint8_t>& bytes, std::string& error);

// The frame as the window shows it (shown_picture.h: 640x480, the 640x350 screen stretched sharp)
// as an 8-bit RGB PNG, since the blended lines at the seams need colours beyond the 16.
bool EncodeScreenPngAsShown(const ScreenFrame& frame, std::vector<uint8_t>& bytes,
                            std::string& error);

// A true-colour picture with transparency (0xAARRGGBB, width x height, row by row from the top)
// as an 8-bit RGBA PNG, written as below: for icons and thumbnails of objects.
bool WriteRgbaPng(const std::string& path, int width, int height,
                  const std::vector<uint32_t>& pixels, std::string& error);

// Write those PNGs as the file path through the safe replacement of file_writer.h (a link at the
// name is replaced, a failed write leaves what was there); false with a reason ("Permission
// denied.", "A FIFO, not a regular file.").
bool WriteScreenPng(const std::string& path, const ScreenFrame& frame, std::string& error);
bool WriteScreenPngAsShown(const std::string& path, const ScreenFrame& frame, std::string& error);
