#include "app/object_file_load.h"

#include <cstdint>
#include <vector>

#include "geometry/adopt_object.h"
#include "model/load_rule.h"
#include "model/object3d.h"
#include "platform/files/read_file_start.h"

bool FileExists(std::string Name, std::string& Reason) {
  if (Name.empty()) {
    Reason = "FileName does not exist.";
    return false;
  }
  return FileOpensForReading(Name, Reason);
}

bool LoadObjectFile(const std::string& Name, std::string& reason) {
  if (!FileExists(Name, reason)) {
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!ReadFileStart(Name, ObjectFileSize, bytes, reason)) {
    return false;
  }
  // Judged aside first, so that a refused file leaves the object as it was.
  const ObjectFileLoad load = ObjectFromFileBytes(bytes);
  if (!load.Accepted) {
    reason = load.Reason;
    return false;
  }
  AdoptObject(load.Object);
  return true;
}
