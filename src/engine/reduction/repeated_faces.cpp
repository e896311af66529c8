#include "engine/reduction/repeated_faces.h"

#include <algorithm>
#include <vector>

#include "engine/mesh/parallel_jobs.h"

namespace {

struct Loop {
  const uint32_t* Corners;
  size_t Count;
  size_t Start;  // where its least rotation starts
};

uint32_t CornerOf(const Loop& loop, size_t i) {
  return loop.Corners[(loop.Start + i) % loop.Count];
}

// The loop from the rotation that is least, compared number by number: the same for every
// rotation of one loop. Faces are short here (merged and split), so trying each is cheap.
Loop LeastRotation(const uint32_t* corners, size_t count) {
  Loop loop{corners, count, 0};
  for (size_t start = 1; start < count; ++start) {
    for (size_t i = 0; i < count; ++i) {
      const uint32_t a = corners[(start + i) % count];
      const uint32_t b = CornerOf(loop, i);
      if (a != b) {
        loop.Start = a < b ? start : loop.Start;
        break;
      }
    }
  }
  return loop;
}

bool SameLoop(const Loop& a, const Loop& b) {
  if (a.Count != b.Count) {
    return false;
  }
  for (size_t i = 0; i < a.Count; ++i) {
    if (CornerOf(a, i) != CornerOf(b, i)) {
      return false;
    }
  }
  return true;
}

uint64_t HashOf(const Loop& loop) {
  uint64_t h = 0x9E3779B97F4A7C15ULL ^ loop.Count;
  for (size_t i = 0; i < loop.Count; ++i) {
    h = (h ^ CornerOf(loop, i)) * 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
  }
  return h;
}

// Without a copy of the corners: this is asked of every face of a large model.
bool HasThreeDistinctPoints(const uint32_t* corners, size_t count) {
  const uint32_t* end = corners + count;
  const uint32_t* second = std::find_if(corners, end, [&](uint32_t c) { return c != corners[0]; });
  return second != end &&
         std::any_of(second + 1, end, [&](uint32_t c) { return c != corners[0] && c != *second; });
}

Loop LoopOf(const IndexedMesh& mesh, uint32_t face) {
  return LeastRotation(mesh.Corners.data() + FaceBegin(mesh, face), FaceSize(mesh, face));
}

using HashedFace = std::pair<uint64_t, uint32_t>;

// Of the faces of one run of hashes, sorted, which are kept: of each loop the first face.
void KeepFirstOfEach(const IndexedMesh& mesh, std::vector<HashedFace>& byHash,
                     std::vector<char>& kept) {
  std::sort(byHash.begin(), byHash.end());
  std::vector<uint32_t> distinct;  // the faces kept of one hash, nearly always one
  for (size_t i = 0; i < byHash.size(); ++i) {
    if (i == 0 || byHash[i].first != byHash[i - 1].first) {
      distinct.clear();
    }
    const Loop loop = LoopOf(mesh, byHash[i].second);
    const bool repeat = std::any_of(distinct.begin(), distinct.end(),
                                    [&](uint32_t g) { return SameLoop(loop, LoopOf(mesh, g)); });
    if (!repeat) {
      distinct.push_back(byHash[i].second);
      kept[byHash[i].second] = 1;
    }
  }
}

// Which faces are kept: of each loop the first face, of fewer than three points none. The
// faces are hashed side by side, and shared out by their hashes' first bits into runs that are
// sorted and kept from side by side: equal loops hash alike, so each is in one run.
std::vector<bool> FirstOfEachLoop(const IndexedMesh& mesh) {
  const size_t faces = FaceCount(mesh);
  constexpr uint64_t NoHash = 0;  // a face of fewer than three points
  constexpr int RunBits = 6;
  std::vector<uint64_t> hashes(faces, NoHash);
  RunInRuns(faces, 1 << 14, [&](size_t begin, size_t end) {
    for (size_t f = begin; f < end; ++f) {
      if (HasThreeDistinctPoints(mesh.Corners.data() + FaceBegin(mesh, f), FaceSize(mesh, f))) {
        // The lowest bit set, so that no hash is NoHash: the faces of a loop still hash alike.
        hashes[f] = HashOf(LoopOf(mesh, static_cast<uint32_t>(f))) | 1;
      }
    }
  });
  std::vector<std::vector<HashedFace>> runs(size_t{1} << RunBits);
  for (uint32_t f = 0; f < faces; ++f) {
    if (hashes[f] != NoHash) {
      runs[hashes[f] >> (64 - RunBits)].emplace_back(hashes[f], f);
    }
  }
  std::vector<char> kept(faces, 0);
  RunJobs(runs.size(), [&](size_t r) { KeepFirstOfEach(mesh, runs[r], kept); });
  return std::vector<bool>(kept.begin(), kept.end());
}

}  // namespace

size_t LeaveOutRepeatedFaces(IndexedMesh& mesh) {
  const size_t faces = FaceCount(mesh);
  const std::vector<bool> kept = FirstOfEachLoop(mesh);
  if (std::all_of(kept.begin(), kept.end(), [](bool k) { return k; })) {
    return 0;
  }
  IndexedMesh left;
  left.Points.swap(mesh.Points);
  left.OverRange.swap(mesh.OverRange);
  for (size_t f = 0; f < faces; ++f) {
    if (kept[f]) {
      left.Corners.insert(left.Corners.end(), mesh.Corners.begin() + FaceBegin(mesh, f),
                          mesh.Corners.begin() + mesh.FaceEnds[f]);
      left.FaceEnds.push_back(static_cast<uint32_t>(left.Corners.size()));
      if (f < mesh.FaceLines.size()) {
        left.FaceLines.push_back(mesh.FaceLines[f]);
      }
    }
  }
  const size_t leftOut = faces - FaceCount(left);
  mesh = std::move(left);
  return leftOut;
}
