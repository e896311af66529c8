// Object files as the tool reads and writes them: the same record and safe save as the editor.
#pragma once

#include <string>
#include <vector>

#include "model/object3d.h"

struct ObjectFileRead {
  // The record as a load right after start-up leaves it: the file's bytes over an all-zero
  // object, whatever their number.
  Object3D Object;
  size_t Bytes = 0;     // how many bytes of the record the file gave (at most 6002)
  bool Longer = false;  // the file goes on after the record
};

// False with a reason when the file cannot be read.
bool ReadObjectFile(const std::string& name, ObjectFileRead& read, std::string& reason);

// What is out of the ordinary in the file: a short or long file, counts over the limits.
std::vector<std::string> ObjectFileWarnings(const ObjectFileRead& read);

// Writes the 6002 bytes through the editor's safe replacement; false with a reason.
bool WriteObjectFile(const std::string& name, const Object3D& object, std::string& reason);
