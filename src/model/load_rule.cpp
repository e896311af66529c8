/*
 * Decides whether a file's bytes are taken as an object: first the length, then the decoded
 * counts, each check relying on those before it. A failure returns a fresh refusal, dropping
 * whatever was decoded; Accepted is set only after the last check.
 */
#include "model/load_rule.h"

#include "model/object_codec.h"

namespace {

constexpr char NotAnObjectFile[] = "Not an object file.";

ObjectFileLoad Refused(const std::string& detail) {
  ObjectFileLoad load;
  load.Reason = NotAnObjectFile;
  load.Detail = detail;
  return load;
}

}  // namespace

ObjectFileLoad ObjectFromFileBytes(const std::vector<uint8_t>& bytes) {
  // This has to come first, because DecodeObject reads ObjectFileSize bytes and is not told how
  // many there are.
  if (bytes.size() < static_cast<size_t>(ObjectFileSize)) {
    return Refused("It has only " + std::to_string(bytes.size()) + " bytes, fewer than the " +
                   std::to_string(ObjectFileSize) + " of an object record.");
  }
  ObjectFileLoad load;
  DecodeObject(bytes.data(), load.Object);
  // The record cannot hold more than its arrays, so a file claiming more is not one of ours.
  const Object3D& object = load.Object;
  if (object.PolygonCount > MaxPolygons) {
    return Refused("Its polygon count is " + std::to_string(object.PolygonCount) +
                   ", over the limit of " + std::to_string(MaxPolygons) + ".");
  }
  // The raw count can bound this loop only because the check above has kept it within the array.
  for (int i = 0; i < object.PolygonCount; ++i) {
    const uint16_t count = object.Polygons[i].PointCount;
    if (count > MaxPoints) {
      return Refused("Polygon " + std::to_string(i + 1) + " has a point count of " +
                     std::to_string(count) + ", over the limit of " + std::to_string(MaxPoints) +
                     ".");
    }
  }
  load.Accepted = true;
  return load;
}
