// Load Object: picks an object file of the current folder and reads it into TheObject.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/object3d.h"

// The search pattern of object files, NUL-terminated.
inline constexpr char ObjectFilePattern[] = "*.3do*";

// Whether Name is an ordinary file that can be read, read-only or not; false with the reason the
// notice shows otherwise: "FileName does not exist." for the empty name (no file picked), the
// file system's reason for the rest. Nothing is read or changed.
bool FileExists(std::string Name, std::string& Reason);

// The load's rule for the first bytes of a file (as many as it gave, up to 6002): true with the
// object when they are a whole object record whose counts fit its arrays, else false with the
// reason the notice shows.
bool ObjectFromFileStart(const std::vector<uint8_t>& bytes, Object3D& object, std::string& reason);

// Reads the object file Name into TheObject and prepares it for viewing: ObjectLoaded set, the
// depth order reset, ProjectionDepth half the centroid's Z. A file that cannot be read, one
// shorter than an object record, or one whose counts exceed 30 polygons or 11 points changes
// nothing: the failure notice is left on the screen and one key is read, so a graphics mode
// must be open. A longer file loads its first 6002 bytes.
void LoadObjectFile(const std::string& Name);

// Lists the object files and loads the one picked, as LoadObjectFile does.
void LoadObjectDialog();
