// The host's picture key: the screen as the window shows it (640x480, the 640x350 screen
// stretched sharp; png_writer.h) as a PNG under the next free name tessaloom_001.png,
// tessaloom_002.png, ... in a folder, written as every file is (file_writer.h) and named only
// where no file is.
#pragma once

#include <string>

// Writes the current screen into folder under a name no file had; never replaces a file. Gives
// the path written, or false and the reason.
bool WriteHostShot(const std::string& folder, std::string& path, std::string& error);
