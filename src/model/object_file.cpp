/*
 * Reading takes a bounded start of the file through the load rule; writing encodes the whole
 * record in memory before the file is replaced.
 */
#include "model/object_file.h"

#include "model/object_codec.h"
#include "platform/files/file_writer.h"
#include "platform/files/read_file_start.h"

ObjectFileRead ObjectFileFromBytes(const std::vector<uint8_t>& bytes) {
  ObjectFileRead read;
  read.Load = ObjectFromFileBytes(bytes);
  read.Longer = bytes.size() > ObjectFileSize;
  // Capped at the record: 6003 bytes give Longer true and Bytes 6002, 100 bytes give false and
  // 100.
  read.Bytes = read.Longer ? ObjectFileSize : bytes.size();
  return read;
}

bool ReadObjectFile(const std::string& name, ObjectFileRead& read, std::string& reason) {
  std::vector<uint8_t> bytes;
  // One byte past the record tells a longer file.
  if (!ReadFileStart(name, ObjectFileSize + 1, bytes, reason)) {
    // The caller's read keeps its earlier contents here.
    return false;
  }
  read = ObjectFileFromBytes(bytes);
  return true;
}

bool WriteObjectFile(const std::string& name, const Object3D& object, std::string& reason) {
  uint8_t bytes[ObjectFileSize];
  EncodeObject(object, bytes);
  return ReplaceFile(name, bytes, ObjectFileSize, reason);
}
