/*
 * Turns the order of a mesh's faces into rows by asking of each face whether it borders the one
 * before it. FindFaceRows sets one flag a face in parallel runs, then gathers the starts of rows
 * in order on the calling thread, and LikeAGrid decides whether their lengths are even enough to
 * be used.
 */
#include "engine/mesh/face_rows.h"

#include <algorithm>

#include "engine/mesh/parallel_jobs.h"

namespace {

constexpr size_t FacesARun = 65536;

// Whether the face shares an edge with the face just before it.
bool FollowsOn(const IndexedMesh& mesh, const EdgeOpposites& opposites, uint32_t face) {
  // The face must not be 0, as the number before it would wrap round.
  for (size_t corner = FaceBegin(mesh, face); corner < mesh.FaceEnds[face]; ++corner) {
    const uint32_t* faces = nullptr;
    const size_t count = OppositeFaces(opposites, static_cast<uint32_t>(corner), faces);
    for (size_t k = 0; k < count; ++k) {
      if (faces[k] == face - 1) {
        return true;
      }
    }
  }
  return false;
}

// Whether enough of the faces lie in rows of about the middle length.
bool LikeAGrid(const std::vector<uint32_t>& starts, size_t shortest, size_t most) {
  const size_t rows = starts.size() - 1;
  if (rows < 2 || rows > most) {
    return false;
  }
  std::vector<uint32_t> lengths(rows);
  for (size_t r = 0; r < rows; ++r) {
    lengths[r] = starts[r + 1] - starts[r];
  }
  std::nth_element(lengths.begin(), lengths.begin() + static_cast<long>(rows / 2), lengths.end());
  const size_t middle = lengths[rows / 2];
  if (middle < shortest) {
    return false;
  }
  size_t alike = 0;
  for (size_t r = 0; r < rows; ++r) {
    const size_t length = starts[r + 1] - starts[r];
    // Counts faces, not rows, so a few short rows weigh little: with a middle of 100, rows of 98
    // to 102 count.
    alike += 50 * length >= 49 * middle && 50 * length <= 51 * middle ? length : 0;
  }
  return 10 * alike >= 9 * static_cast<size_t>(starts.back());
}

}  // namespace

FaceRows FindFaceRows(const IndexedMesh& mesh, const EdgeOpposites& opposites, size_t shortest,
                      size_t most) {
  const size_t faces = FaceCount(mesh);
  // Bytes rather than bools packed in bits, so that runs on different threads never write to the
  // same element.
  std::vector<uint8_t> follows(faces, 0);
  RunInRuns(faces, FacesARun, [&](size_t begin, size_t end) {
    for (size_t f = std::max<size_t>(begin, 1); f < end; ++f) {
      follows[f] = FollowsOn(mesh, opposites, static_cast<uint32_t>(f)) ? 1 : 0;
    }
  });
  FaceRows rows;
  for (uint32_t f = 0; f < faces; ++f) {
    if (follows[f] == 0) {
      rows.Starts.push_back(f);
      // Stops a mesh without rows from filling the list; one row too many still gets by here and
      // is refused by LikeAGrid.
      if (rows.Starts.size() > most + 1) {
        return FaceRows{};
      }
    }
  }
  // The closing entry gives the last row a length like the others; an empty mesh has this entry
  // alone, thus no rows.
  rows.Starts.push_back(static_cast<uint32_t>(faces));
  if (!LikeAGrid(rows.Starts, shortest, most)) {
    return FaceRows{};
  }
  return rows;
}
