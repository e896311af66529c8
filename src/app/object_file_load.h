// Loading an object file into the program, as Load Object does, for any caller that has a
// file name: the probe, the read by the load rule, and the object made ready for viewing.
#pragma once

#include <string>

// Whether Name is an ordinary file that can be read, read-only or not; false with the reason the
// notice shows otherwise: "FileName does not exist." for the empty name (no file picked), the
// file system's reason for the rest. Nothing is read or changed.
bool FileExists(std::string Name, std::string& Reason);

// Loads the object file Name: true when it is taken, with TheObject its first 6002 bytes,
// ObjectLoaded set, the depth order reset and ProjectionDepth half the centroid's Z. False with
// the reason the Load Object notice gives, and nothing changed, when FileExists refuses the
// name, the file cannot be read, or the load rule refuses it.
bool LoadObjectFile(const std::string& Name, std::string& reason);
