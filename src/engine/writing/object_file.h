// Object files as the tool reads and writes them: the editor's load rule and safe save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/load_rule.h"

struct ObjectFileRead {
  ObjectFileLoad Load;  // what the editor's load rule makes of the file
  size_t Bytes = 0;     // how many bytes of the record the file gave (at most 6002)
  bool Longer = false;  // the file goes on after the record
};

// The file's first bytes (any number of them) as the editor's load rule takes them.
ObjectFileRead ObjectFileFromBytes(const std::vector<uint8_t>& bytes);

// False with a reason when the file cannot be read; a file the rule refuses is read all the same.
bool ReadObjectFile(const std::string& name, ObjectFileRead& read, std::string& reason);

// "the editor refuses this file: " and the rule's reason and detail, for a refused file.
std::string RefusalText(const ObjectFileLoad& load);

// What is out of the ordinary in a file the rule accepts: a longer file.
std::vector<std::string> ObjectFileWarnings(const ObjectFileRead& read);

// Writes the 6002 bytes through the editor's safe replacement; false with a reason.
bool WriteObjectFile(const std::string& name, const Object3D& object, std::string& reason);
