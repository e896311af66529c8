/*
 * Reads a model by its path through the model library, which calls back into a sink that appends
 * points and faces to one IndexedMesh. For each mesh the points must come before its faces, since
 * the sink keeps only the latest mesh's first point and count to renumber corners by. The opened
 * files, the up axis and the format's name go to the LibraryRead instead.
 */
#include "engine/reading/library_reader.h"

#include "engine/outside/outside_libraries.h"
#include "engine/reading/binary_numbers.h"

namespace {

// The library's meshes one after another in the mesh, each numbering its points after the
// last one's.
class MeshFromLibrary final : public LibraryMeshSink {
 public:
  MeshFromLibrary(IndexedMesh& mesh, LibraryRead& read) : Mesh(mesh), Read(read) {}

  bool AddPoints(const float* xyz, size_t count, std::string& reason) override {
    First = Mesh.Points.size();
    Count = count;
    // Checked before a point is appended, so a mesh that would pass the limit adds none of its
    // points.
    if (First + count > MostMeshNumbers) {
      reason = "more points than this tool numbers.";
      return false;
    }
    for (size_t v = 0; v < count; ++v) {
      Point3 point;
      bool over[3] = {false, false, false};
      if (!CoordinateFromBinary(xyz[3 * v], point.X, over[0]) ||
          !CoordinateFromBinary(xyz[3 * v + 1], point.Y, over[1]) ||
          !CoordinateFromBinary(xyz[3 * v + 2], point.Z, over[2])) {
        reason = "a point has a coordinate that is not a number.";
        return false;
      }
      // The index is taken before the push, so it is that of the point about to be added.
      if (over[0] || over[1] || over[2]) {
        Mesh.OverRange.push_back(static_cast<uint32_t>(Mesh.Points.size()));
      }
      Mesh.Points.push_back(point);
    }
    return true;
  }

  bool AddFace(const uint32_t* corners, size_t count, std::string& reason) override {
    for (size_t k = 0; k < count; ++k) {
      // Corners count from 0 within their own mesh. If that mesh's points start at 8 and it has 4,
      // corner 2 becomes 10 and corner 4 is refused, as it would name a point outside the mesh.
      if (corners[k] >= Count) {
        reason = "a face names a point that does not exist.";
        return false;
      }
      Mesh.Corners.push_back(static_cast<uint32_t>(First + corners[k]));
    }
    return EndFace(Mesh, 0, ReadLimits{}, reason);
  }

  void AddOpenedFile(const std::string& name) override { Read.Opened.push_back(name); }
  void AddWords(const std::string&) override {}
  void SetUpAxis(int axis, bool negative) override {
    constexpr UpAxis Plus[] = {UpAxis::X, UpAxis::Y, UpAxis::Z};
    constexpr UpAxis Minus[] = {UpAxis::MinusX, UpAxis::MinusY, UpAxis::MinusZ};
    // The axis indexes the table unchecked, so the caller must pass 0, 1 or 2.
    Read.Up = (negative ? Minus : Plus)[axis];
  }

 private:
  IndexedMesh& Mesh;
  LibraryRead& Read;
  size_t First = 0;  // the last mesh's first point
  size_t Count = 0;  // and its number of points
};

}  // namespace

bool ReadLibraryMesh(const std::string& path, IndexedMesh& mesh, LibraryRead& read,
                     std::string& reason) {
  mesh = IndexedMesh{};
  const OutsideLibraries& libraries = OutsideLibrariesInUse();
  if (libraries.ReadScene == nullptr) {
    const std::string& whyNot = WhyNoOutsideLibraries();
    reason = whyNot.empty() ? "not a model this tool reads."
                            : "not a model this tool reads without the model library, which "
                              "could not be loaded (" +
                                  whyNot + ").";
    return false;
  }
  MeshFromLibrary sink(mesh, read);
  return libraries.ReadScene(path.c_str(), sink, read.Format, reason);
}
