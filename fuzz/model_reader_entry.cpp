#include "fuzz/model_reader_entry.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "3dotool/mesh_object.h"
#include "3dotool/mesh_writer.h"
#include "3dotool/obj_reader.h"
#include "3dotool/off_reader.h"
#include "model/object_codec.h"

namespace {

bool ReadModel(ModelFormat format, const std::string& text, Mesh& mesh, std::string& reason) {
  return format == ModelFormat::Obj ? ReadObjMesh(text, mesh, reason)
                                    : ReadOffMesh(text, mesh, reason);
}

std::string WriteModel(ModelFormat format, const Mesh& mesh) {
  return format == ModelFormat::Obj ? WriteObjText(mesh, "round trip")
                                    : WriteOffText(mesh, "round trip");
}

bool SameObject(const Object3D& a, const Object3D& b) {
  uint8_t first[ObjectFileSize];
  uint8_t second[ObjectFileSize];
  EncodeObject(a, first);
  EncodeObject(b, second);
  return std::memcmp(first, second, sizeof first) == 0;
}

bool HasEmptyFace(const Mesh& mesh) {
  for (const MeshFace& face : mesh.Faces) {
    if (face.Points.empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ExerciseModelReader(ModelFormat format, const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  Mesh mesh;
  std::string reason;
  Object3D object;
  if (!ReadModel(format, text, mesh, reason) || !MeshToObject(mesh, object, reason)) {
    if (reason.empty()) {
      std::abort();  // every refusal says why
    }
    return;
  }
  // Export leaves faces without points out (and says so): no round trip to compare then.
  if (HasEmptyFace(mesh)) {
    return;
  }
  Mesh again;
  Object3D back;
  if (!ReadModel(format, WriteModel(format, ObjectToMesh(object)), again, reason) ||
      !MeshToObject(again, back, reason) || !SameObject(object, back)) {
    std::abort();
  }
}
