// Load Object: picks an object file of the current folder and reads it into TheObject.
#pragma once

#include <string>

// The search pattern of object files, NUL-terminated.
inline constexpr char ObjectFilePattern[] = "*.3do*";

// Whether Name can be opened for reading and writing: false for the empty name, a missing file
// and a read-only one. Nothing is read or changed.
bool FileExists(std::string Name);

// Lists the object files, reads the one picked into TheObject and prepares it for viewing:
// ObjectLoaded set, the depth order reset, ProjectionDepth half the centroid's Z. A file that
// cannot be opened for update, one shorter than an object record, or one whose counts exceed
// 30 polygons or 11 points changes nothing: the failure notice is left on the screen and one
// key is read. A longer file loads its first 6002 bytes.
void LoadObjectDialog();
