// Loading an object file into the program, as Load Object does, for any caller that has a
// file name: the probe, the read by the load rule, and the object made ready for viewing.
#pragma once

#include <string>

// Whether Name can be opened for reading and writing: false for the empty name, a missing file
// and a read-only one. Nothing is read or changed.
bool FileExists(std::string Name);

// Loads the object file Name: true when it is taken, with TheObject its first 6002 bytes,
// ObjectLoaded set, the depth order reset and ProjectionDepth half the centroid's Z. False with
// the reason the Load Object notice gives, and nothing changed, when FileExists refuses the
// name ("FileName does not exist."), the file cannot be read, or the load rule refuses it.
bool LoadObjectFile(const std::string& Name, std::string& reason);
