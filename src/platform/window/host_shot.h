// The host's picture key: the visible page at its own size as a palette PNG (the writer of the
// headless shots) under the next free name tessaloom_001.png, tessaloom_002.png, ... in a folder,
// written as every file is (file_writer.h) and named only where no file is.
#pragma once

#include <string>

// Writes the current screen into folder under a name no file had; never replaces a file. Gives
// the path written, or false and the reason.
bool WriteHostShot(const std::string& folder, std::string& path, std::string& error);
