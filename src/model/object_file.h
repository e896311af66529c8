// Object files on disk: read as the load rule takes them, written whole through the safe
// replacement. The editor's Load Object and Save Object and the object file tool all go by these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/load_rule.h"
#include "model/object3d.h"

struct ObjectFileRead {
  ObjectFileLoad Load;  // what the editor's load rule makes of the file
  size_t Bytes = 0;     // how many bytes of the record the file gave (at most 6002)
  bool Longer = false;  // the file goes on after the record
};

// The file's first bytes (any number of them) as the editor's load rule takes them.
ObjectFileRead ObjectFileFromBytes(const std::vector<uint8_t>& bytes);

// False with a reason when the file cannot be read; a file the rule refuses is read all the same.
bool ReadObjectFile(const std::string& name, ObjectFileRead& read, std::string& reason);

// Writes the object's 6002 bytes as the file name, replacing what was there and never leaving it
// half-written; false with a reason.
bool WriteObjectFile(const std::string& name, const Object3D& object, std::string& reason);
