#include "app/load_dialog.h"

#include <vector>

#include "geometry/centroid.h"
#include "geometry/depth_order.h"
#include "model/object3d.h"
#include "model/object_codec.h"
#include "model/program_state.h"
#include "platform/pc/file_store.h"
#include "platform/pc/keyboard.h"
#include "screenkit/file_picker.h"
#include "screenkit/notice_box.h"

namespace {

constexpr uint8_t FileListTextSize = 2;

// The record cannot hold more than its arrays, so a file claiming more is not one of ours.
bool CountsFit(const Object3D& object) {
  if (object.PolygonCount > MaxPolygons) {
    return false;
  }
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    if (object.Polygons[i].PointCount > MaxPoints) {
      return false;
    }
  }
  return true;
}

// Reads the object file; false with a reason when it is not a whole, fitting object record.
bool ReadObjectFile(const std::string& name, Object3D& object, std::string& reason) {
  std::vector<uint8_t> bytes;
  return ReadFileStart(name, ObjectFileSize, bytes, reason) &&
         ObjectFromFileStart(bytes, object, reason);
}

void ShowLoadFailure(const std::string& reason) {
  PrepareNotice();
  DrawNotice(FailureLines("Sorry, Can't Load Object.", reason));
  ReadKey();
}

}  // namespace

bool ObjectFromFileStart(const std::vector<uint8_t>& bytes, Object3D& object, std::string& reason) {
  if (bytes.size() < static_cast<size_t>(ObjectFileSize)) {
    reason = "Not an object file.";
    return false;
  }
  DecodeObject(bytes.data(), object);
  if (!CountsFit(object)) {
    reason = "Not an object file.";
    return false;
  }
  return true;
}

bool FileExists(std::string Name, std::string& Reason) {
  if (Name.empty()) {
    Reason = "FileName does not exist.";
    return false;
  }
  return FileOpensForReading(Name, Reason);
}

void LoadObjectFile(const std::string& Name) {
  std::string reason;
  if (!FileExists(Name, reason)) {
    ShowLoadFailure(reason);
    return;
  }
  // Decoded aside first, so that a refused file leaves the object as it was.
  Object3D loaded;
  if (!ReadObjectFile(Name, loaded, reason)) {
    ShowLoadFailure(reason);
    return;
  }
  TheObject = loaded;
  ObjectLoaded = true;
  ResetDepthOrder();
  Point3 centre;
  ObjectCentroid(centre);
  ProjectionDepth = centre.Z / Real48FromInt(2);
}

void LoadObjectDialog() {
  LoadObjectFile(PickFile(ObjectFilePattern, FileListTextSize));
}
