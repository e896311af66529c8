// Load Object: picks an object file of the current folder and loads it (app/object_file_load.h).
#pragma once

#include <string>

// The search pattern of object files, NUL-terminated.
inline constexpr char ObjectFilePattern[] = "*.3do*";

// Loads the object file Name with LoadObjectFile; when it is refused (nothing picked, a file
// that cannot be read, one shorter than an object record, one whose counts exceed 30 polygons
// or 11 points) nothing changes: the failure notice with the reason is left on the screen and
// one key is read, so a graphics mode must be open.
void LoadObjectOrShowNotice(const std::string& Name);

// Lists the object files and loads the one picked, as LoadObjectOrShowNotice does.
void LoadObjectDialog();
