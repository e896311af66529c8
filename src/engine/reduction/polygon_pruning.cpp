#include "engine/reduction/polygon_pruning.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t NoFace = 0xFFFFFFFFu;

IndexedMesh Kept(const IndexedMesh& mesh, const std::vector<bool>& kept) {
  IndexedMesh result;
  result.Points = mesh.Points;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (kept[f]) {
      result.Corners.insert(result.Corners.end(), mesh.Corners.begin() + FaceBegin(mesh, f),
                            mesh.Corners.begin() + mesh.FaceEnds[f]);
      result.FaceEnds.push_back(static_cast<uint32_t>(result.Corners.size()));
    }
  }
  return result;
}

// What one pixel adds to a view's difference (as LookDifference counts it), and whether it
// counts at all.
struct PixelCost {
  double Apart = 0;
  double Either = 0;
};

PixelCost CostOf(float model, float seen, double scale) {
  const bool mine = model != Empty;
  const bool theirs = seen != Empty;
  if (mine && theirs) {
    return PixelCost{std::min(1.0, std::fabs(double{model} - seen) * scale), 1};
  }
  return mine || theirs ? PixelCost{1, 1} : PixelCost{};
}

// Of the kept faces, at each pixel of each view: the nearest, its depth, and the depth of the
// next nearest.
struct Nearest {
  std::vector<std::vector<uint32_t>> Face;
  std::vector<DepthPicture> First, Second;
};

// A face's depth at a pixel taken into the nearest and next nearest there.
inline void Take(float depth, uint32_t face, float& first, float& second, uint32_t& nearest) {
  const bool nearer = depth > first;
  second = nearer ? first : (depth > second ? depth : second);
  first = nearer ? depth : first;
  nearest = nearer ? face : nearest;
}

Nearest NearestOf(const std::vector<std::vector<DepthPicture>>& faces,
                  const std::vector<bool>& kept, size_t views) {
  Nearest n;
  for (size_t d = 0; d < views; ++d) {
    n.Face.emplace_back(ViewPixels * ViewPixels, NoFace);
    n.First.emplace_back(ViewPixels * ViewPixels, Empty);
    n.Second.emplace_back(ViewPixels * ViewPixels, Empty);
    float* first = n.First[d].data();
    float* second = n.Second[d].data();
    uint32_t* nearest = n.Face[d].data();
    for (size_t f = 0; f < faces.size(); ++f) {
      if (!kept[f]) {
        continue;
      }
      const DepthPicture& picture = faces[f][d];
      // Chosen without branches, which go either way as often as not, so that the pixels are
      // taken several at a time.
      const uint32_t face = static_cast<uint32_t>(f);
      for (size_t i = 0; i < picture.size(); ++i) {
        Take(picture[i], face, first[i], second[i], nearest[i]);
      }
    }
  }
  return n;
}

// The nearest and next nearest again after a face is left out, at the pixels where it was one
// of them: where it lies behind both, leaving it out changes neither.
void LeftOut(const std::vector<std::vector<DepthPicture>>& faces, const std::vector<bool>& kept,
             size_t out, Nearest& n) {
  for (size_t d = 0; d < n.Face.size(); ++d) {
    for (size_t i = 0; i < faces[out][d].size(); ++i) {
      const float depth = faces[out][d][i];
      if (depth == Empty || !(depth >= n.Second[d][i])) {
        continue;
      }
      float first = Empty;
      float second = Empty;
      uint32_t nearest = NoFace;
      for (size_t f = 0; f < faces.size(); ++f) {
        if (kept[f]) {
          Take(faces[f][d][i], static_cast<uint32_t>(f), first, second, nearest);
        }
      }
      n.First[d][i] = first;
      n.Second[d][i] = second;
      n.Face[d][i] = nearest;
    }
  }
}

// The views' difference with each kept face left out, found from the nearest and next nearest
// alone.
std::vector<double> DifferencesWithout(const ModelViews& model, const Nearest& n,
                                       size_t faceCount) {
  const size_t views = model.Seen.size();
  const double scale = 1 / (ViewDepthScale * model.Side);
  std::vector<PixelCost> now(views);
  std::vector<std::vector<PixelCost>> change(faceCount, std::vector<PixelCost>(views));
  for (size_t d = 0; d < views; ++d) {
    for (size_t i = 0; i < model.Seen[d].size(); ++i) {
      const PixelCost cost = CostOf(model.Seen[d][i], n.First[d][i], scale);
      now[d].Apart += cost.Apart;
      now[d].Either += cost.Either;
      if (n.Face[d][i] != NoFace) {
        const PixelCost without = CostOf(model.Seen[d][i], n.Second[d][i], scale);
        PixelCost& c = change[n.Face[d][i]][d];
        c.Apart += without.Apart - cost.Apart;
        c.Either += without.Either - cost.Either;
      }
    }
  }
  std::vector<double> differences(faceCount, 0);
  for (size_t f = 0; f < faceCount; ++f) {
    for (size_t d = 0; d < views; ++d) {
      const double either = now[d].Either + change[f][d].Either;
      differences[f] += either > 0 ? (now[d].Apart + change[f][d].Apart) / either : 0;
    }
    differences[f] /= static_cast<double>(std::max<size_t>(views, 1));
  }
  return differences;
}

}  // namespace

void LeaveOutByLook(const ModelViews& model, IndexedMesh& mesh, size_t most) {
  const std::vector<std::vector<DepthPicture>> faces = FaceViews(model, mesh);
  std::vector<bool> kept(faces.size(), true);
  size_t count = faces.size();
  double now = LookDifference(model, mesh);
  Nearest nearest = NearestOf(faces, kept, model.Seen.size());
  while (count > 1 && !model.Seen.empty()) {
    const std::vector<double> without = DifferencesWithout(model, nearest, faces.size());
    size_t best = faces.size();
    for (size_t f = 0; f < faces.size(); ++f) {
      if (kept[f] && (best == faces.size() || without[f] < without[best])) {
        best = f;
      }
    }
    if (without[best] >= now && count <= most) {
      break;
    }
    kept[best] = false;
    --count;
    now = without[best];
    LeftOut(faces, kept, best, nearest);
  }
  mesh = Kept(mesh, kept);
}
