// The load rule: which bytes are an object file that the editor takes, and why it refuses the
// others. The editor's Load Object and every command of the object file tool go by it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/object3d.h"

// What the rule makes of a file's bytes.
struct ObjectFileLoad {
  bool Accepted = false;
  Object3D Object;     // when accepted: the record of the first 6002 bytes, as stored
  std::string Reason;  // when refused: what the Load Object notice says, "Not an object file."
  std::string Detail;  // when refused: a sentence on what in the bytes made it so
};

// The first bytes of a file, as many as it gave (any number; those after the first 6002 are
// ignored), are accepted when they hold a whole object record whose polygon count is at most
// 30 and whose polygons in use have at most 11 points each. Polygons past the count may hold
// anything.
ObjectFileLoad ObjectFromFileBytes(const std::vector<uint8_t>& bytes);
