#include "fuzz/model_reader_entry.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/reading/model_reader.h"
#include "engine/reduction/model_fit.h"
#include "engine/writing/mesh_object.h"
#include "engine/writing/mesh_writer.h"
#include "model/object_codec.h"

namespace {

// Read and fitted as import does; the object when it is taken.
bool Import(const uint8_t* bytes, size_t size, bool merge, Object3D& object) {
  ByteStream stream = MemoryStream(bytes, size);
  IndexedMesh model;
  std::string format;
  std::string reason;
  FitOptions options;
  options.Merge = merge;
  const bool taken = ReadModel(stream, ReadLimits{}, model, format, reason) &&
                     FitModel(
                         model, options, [](const std::string&) {}, reason) &&
                     MeshToObject(model, object, reason);
  if (!taken && reason.empty()) {
    std::abort();  // every refusal says why
  }
  return taken;
}

bool SameObject(const Object3D& a, const Object3D& b) {
  uint8_t first[ObjectFileSize];
  uint8_t second[ObjectFileSize];
  EncodeObject(a, first);
  EncodeObject(b, second);
  return std::memcmp(first, second, sizeof first) == 0;
}

}  // namespace

void ExerciseModelReader(const std::vector<uint8_t>& bytes) {
  Object3D merged;
  Import(bytes.data(), bytes.size(), true, merged);
  Object3D object;
  if (!Import(bytes.data(), bytes.size(), false, object)) {
    return;
  }
  const std::string text = WriteObjText(ObjectToMesh(object), "round trip");
  Object3D back;
  if (!Import(reinterpret_cast<const uint8_t*>(text.data()), text.size(), false, back) ||
      !SameObject(object, back)) {
    std::abort();
  }
}
