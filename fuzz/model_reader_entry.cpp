/*
 * Runs one input through two separate readers, each on its own stream over the bytes. The
 * library-reply reader goes first, with a sink that stores only a point count. Then the import
 * chain of read, fit and conversion runs with merging, its object dropped, and again without. Only
 * the unmerged object goes on to be written as OBJ text and imported once more. A broken
 * expectation ends in std::abort, which the fuzzer sees as a crash.
 */
#include "fuzz/model_reader_entry.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/reading/library_reply.h"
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
  // The chain stops at the first step that refuses, so no step works on a model that an earlier
  // one turned down.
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

// The same bytes as the model library's answer from its child, which may have been brought down
// part way or be hostile: taken or refused, never more.
class CountedMesh final : public LibraryMeshSink {
 public:
  bool AddPoints(const float*, size_t count, std::string&) override {
    // Replaces the count rather than adding to it, so faces are checked against the latest batch
    // alone.
    Points = count;
    return true;
  }
  bool AddFace(const uint32_t* corners, size_t count, std::string& reason) override {
    for (size_t k = 0; k < count; ++k) {
      // Corners count from 0: after a batch of 3 points, 0 to 2 pass and 3 is refused. Before any
      // batch Points is 0, so every corner is refused.
      if (corners[k] >= Points) {
        reason = "a face names a point that does not exist.";
        return false;
      }
    }
    return true;
  }
  void AddOpenedFile(const std::string&) override {}
  void AddWords(const std::string&) override {}
  void SetUpAxis(int, bool) override {}

 private:
  size_t Points = 0;
};

void ExerciseLibraryReply(const std::vector<uint8_t>& bytes) {
  ByteStream stream = MemoryStream(bytes.data(), bytes.size());
  CountedMesh sink;
  LibraryReply reply;
  std::string reason;
  if (!ReadLibraryReply(stream, sink, reply, reason) && reason.empty()) {
    std::abort();  // every refusal says why
  }
}

}  // namespace

void ExerciseModelReader(const std::vector<uint8_t>& bytes) {
  ExerciseLibraryReply(bytes);
  Object3D merged;
  Import(bytes.data(), bytes.size(), true, merged);
  Object3D object;
  if (!Import(bytes.data(), bytes.size(), false, object)) {
    return;
  }
  const std::string text = WriteObjText(ObjectToMesh(object), "round trip");
  Object3D back;
  // Merging stays off here too, so that the second import does not join faces the first kept
  // apart.
  if (!Import(reinterpret_cast<const uint8_t*>(text.data()), text.size(), false, back) ||
      !SameObject(object, back)) {
    std::abort();
  }
}
