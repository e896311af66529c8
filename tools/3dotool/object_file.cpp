/*
 * Moves an object record between a file and memory. Reading takes the start of the file, fits it
 * to the record's size in ObjectFileFromBytes and decodes it. A short or overlong file is no
 * error: Bytes and Longer note it, and ObjectFileWarnings makes its texts from them. Writing
 * encodes the whole record in memory before ReplaceFile gets it.
 */
#include "3dotool/object_file.h"

#include "model/object_codec.h"
#include "platform/pc/file_store.h"
#include "platform/pc/file_writer.h"

ObjectFileRead ObjectFileFromBytes(const std::vector<uint8_t>& bytes) {
  ObjectFileRead read;
  read.Longer = bytes.size() > ObjectFileSize;
  read.Bytes = read.Longer ? ObjectFileSize : bytes.size();
  std::vector<uint8_t> record(bytes.begin(), bytes.begin() + static_cast<long>(read.Bytes));
  // DecodeObject is given a full record whatever the file held: 100 bytes from a short file are
  // followed by zeros up to the record's size.
  record.resize(ObjectFileSize, 0);
  DecodeObject(record.data(), read.Object);
  return read;
}

bool ReadObjectFile(const std::string& name, ObjectFileRead& read, std::string& reason) {
  std::vector<uint8_t> bytes;
  // One byte past the record is enough to tell a longer file: 6003 bytes read set Longer, while
  // Bytes stays at 6002.
  if (!ReadFileStart(name, ObjectFileSize + 1, bytes, reason)) {
    return false;
  }
  read = ObjectFileFromBytes(bytes);
  return true;
}

std::vector<std::string> ObjectFileWarnings(const ObjectFileRead& read) {
  std::vector<std::string> warnings;
  if (read.Bytes < ObjectFileSize) {
    warnings.push_back("only " + std::to_string(read.Bytes) + " bytes, fewer than the " +
                       std::to_string(ObjectFileSize) +
                       " of an object; the editor loads them over the object it holds, "
                       "here they are taken over an empty one.");
  }
  if (read.Longer) {
    warnings.push_back("longer than " + std::to_string(ObjectFileSize) +
                       " bytes; the bytes after them are ignored.");
  }
  const Object3D& object = read.Object;
  if (object.PolygonCount > MaxPolygons) {
    warnings.push_back("polygon count " + std::to_string(object.PolygonCount) +
                       " is over the limit of " + std::to_string(MaxPolygons) +
                       "; only polygons 1 to " + std::to_string(MaxPolygons) + " are used.");
  }
  // The loop goes by the used count, since the stored one may be over MaxPolygons, as tested
  // above. Indexes start at 0, the numbers in the texts at 1.
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    const uint16_t count = object.Polygons[i].PointCount;
    if (count > MaxPoints) {
      warnings.push_back("polygon " + std::to_string(i + 1) + " has a point count of " +
                         std::to_string(count) + ", over the limit of " +
                         std::to_string(MaxPoints) + "; only points 1 to " +
                         std::to_string(MaxPoints) + " are used.");
    }
  }
  return warnings;
}

bool WriteObjectFile(const std::string& name, const Object3D& object, std::string& reason) {
  uint8_t bytes[ObjectFileSize];
  EncodeObject(object, bytes);
  return ReplaceFile(name, bytes, ObjectFileSize, reason);
}
