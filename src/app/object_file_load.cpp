#include "app/object_file_load.h"

#include "geometry/adopt_object.h"
#include "model/object_file.h"
#include "platform/files/read_file_start.h"

bool FileExists(std::string Name, std::string& Reason) {
  // No name is answered here, without asking the file system.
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
  // Judged aside first, so that a refused file leaves the object as it was.
  ObjectFileRead read;
  if (!ReadObjectFile(Name, read, reason)) {
    return false;
  }
  if (!read.Load.Accepted) {
    reason = read.Load.Reason;
    return false;
  }
  AdoptObject(read.Load.Object);
  return true;
}
