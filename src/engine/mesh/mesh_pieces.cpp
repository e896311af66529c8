#include "engine/mesh/mesh_pieces.h"

#include <algorithm>
#include <functional>

#include "engine/mesh/parallel_jobs.h"
#include "platform/pc/memory_pages.h"

void ClearMeshPiece(MeshPiece& piece) {
  piece.Mesh.Points.clear();
  piece.Mesh.OverRange.clear();
  piece.Mesh.Corners.clear();
  piece.Mesh.FaceEnds.clear();
  piece.Mesh.FaceLines.clear();
  piece.Mesh.PointsRead = 0;
  piece.FromEnd.clear();
  piece.PointsNeeded = 0;
  piece.Lines = 0;
}

namespace {

// Where a piece goes in the mesh: how much of each of the mesh's arrays comes before it.
struct PiecePlace {
  size_t Points = 0;
  size_t OverRange = 0;
  size_t Corners = 0;
  size_t Faces = 0;
  size_t FaceLines = 0;
  unsigned long Lines = 0;
};

// Copies `from` to `to` with `offset` added to each value.
void CopyOffset(const std::vector<uint32_t>& from, size_t offset, uint32_t* to) {
  const uint32_t added = static_cast<uint32_t>(offset);
  std::transform(from.begin(), from.end(), to, [added](uint32_t value) { return value + added; });
}

// Of an array about to grow by the pieces' parts, the room of the part at `place`, made ready
// when the array has room for it already.
template <typename T>
void PrepareRoom(std::vector<T>& array, size_t place, size_t count, size_t total) {
  if (total <= array.capacity()) {
    PrepareMemory(array.data() + place, count * sizeof(T));
  }
}

void PreparePlace(IndexedMesh& mesh, const PiecePlace& place, const MeshPiece& piece,
                  const PiecePlace& total) {
  const IndexedMesh& part = piece.Mesh;
  PrepareRoom(mesh.Points, place.Points, part.Points.size(), total.Points);
  PrepareRoom(mesh.Corners, place.Corners, part.Corners.size(), total.Corners);
  PrepareRoom(mesh.FaceEnds, place.Faces, part.FaceEnds.size(), total.Faces);
  PrepareRoom(mesh.FaceLines, place.FaceLines, part.FaceLines.size(), total.FaceLines);
}

void PlacePiece(IndexedMesh& mesh, const PiecePlace& place, const MeshPiece& piece) {
  const IndexedMesh& part = piece.Mesh;
  std::copy(part.Points.begin(), part.Points.end(), mesh.Points.data() + place.Points);
  CopyOffset(part.OverRange, place.Points, mesh.OverRange.data() + place.OverRange);
  uint32_t* corners = mesh.Corners.data() + place.Corners;
  std::copy(part.Corners.begin(), part.Corners.end(), corners);
  for (const uint32_t c : piece.FromEnd) {
    corners[c] += static_cast<uint32_t>(place.Points);
  }
  CopyOffset(part.FaceEnds, place.Corners, mesh.FaceEnds.data() + place.Faces);
  CopyOffset(part.FaceLines, place.Lines, mesh.FaceLines.data() + place.FaceLines);
}

}  // namespace

bool AppendMeshPieces(IndexedMesh& mesh, unsigned long& lines, const std::vector<MeshPiece>& pieces,
                      bool sideBySide) {
  std::vector<PiecePlace> places;
  PiecePlace at{mesh.Points.size(),   mesh.OverRange.size(), mesh.Corners.size(),
                mesh.FaceEnds.size(), mesh.FaceLines.size(), lines};
  for (const MeshPiece& piece : pieces) {
    if (piece.PointsNeeded > static_cast<long long>(at.Points)) {
      return false;
    }
    places.push_back(at);
    at.Points += piece.Mesh.Points.size();
    at.OverRange += piece.Mesh.OverRange.size();
    at.Corners += piece.Mesh.Corners.size();
    at.Faces += piece.Mesh.FaceEnds.size();
    at.FaceLines += piece.Mesh.FaceLines.size();
    at.Lines += piece.Lines;
    if (at.Points > MostMeshNumbers || at.Corners > MostMeshNumbers) {
      return false;
    }
  }
  // The pages the pieces will fill are fetched side by side first, so that growing the arrays
  // below only writes them.
  const auto each = [&](const std::function<void(size_t)>& job) {
    if (sideBySide) {
      RunJobs(pieces.size(), job);
    } else {
      for (size_t i = 0; i < pieces.size(); ++i) {
        job(i);
      }
    }
  };
  each([&](size_t i) { PreparePlace(mesh, places[i], pieces[i], at); });
  mesh.Points.resize(at.Points);
  mesh.OverRange.resize(at.OverRange);
  mesh.Corners.resize(at.Corners);
  mesh.FaceEnds.resize(at.Faces);
  mesh.FaceLines.resize(at.FaceLines);
  each([&](size_t i) { PlacePiece(mesh, places[i], pieces[i]); });
  lines = at.Lines;
  return true;
}
