/*
 * Draws meshes as small depth pictures and compares them pixel by pixel. ViewsOf has to run first:
 * it fixes a square for each direction from the model, and other meshes are drawn on those same
 * squares, so that a pixel means the same place in both pictures. The number of pictures in Seen
 * drives the later loops; for a model without extent it is zero, and both differences come out 0.
 */
#include "engine/reduction/model_views.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/reduction/pixel_cover.h"

namespace {

constexpr int Pixels = ViewPixels;
constexpr int Directions = 14;

struct Frame {
  Vec3 U, V, Towards;  // across the picture (right and up), and towards the eye
};

Vec3 Unit(const Vec3& v) {
  const double length = Length(v);
  return Vec3{v.X / length, v.Y / length, v.Z / length};
}

// Directions come in opposite pairs, even then odd, which OutlineDifference relies on when it
// steps by two. Direction 7 takes views[3], (1, 1, 1), and turns it round. Within a pair U flips
// and V stays, so the opposite picture is mirrored left to right.
Frame FrameOf(int direction) {
  static const Vec3 views[Directions / 2] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1}, {1, 1, 1},
                                             {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
  const Vec3 way = views[direction / 2];
  const double sign = direction % 2 ? -1 : 1;
  const Vec3 towards = Unit(Vec3{sign * way.X, sign * way.Y, sign * way.Z});
  // Only the Y axis exceeds 0.9, the diagonals having about 0.577; crossed with itself it would
  // give Unit a zero length to divide by.
  const Vec3 across = std::fabs(towards.Y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = Unit(Cross(across, towards));
  return Frame{u, Cross(towards, u), towards};
}

// The picture of faces [begin, end) of the mesh, together, from a direction.
DepthPicture Picture(const IndexedMesh& mesh, size_t begin, size_t end, const Frame& frame,
                     double lowU, double lowV, double side) {
  DepthPicture depths(Pixels * Pixels, Empty);
  const double scale = Pixels / side;
  const auto at = [&](uint32_t point) {
    const Vec3 v = VectorOf(mesh.Points[point]);
    return PicturePoint{(Dot(v, frame.U) - lowU) * scale, (Dot(v, frame.V) - lowV) * scale,
                        Dot(v, frame.Towards)};
  };
  const auto plot = [&depths](int x, int y, double depth) {
    float& nearest = depths[static_cast<size_t>(y) * Pixels + x];
    // A greater depth is nearer the eye, so the greatest is kept and the order of the faces does
    // not matter.
    nearest = std::max(nearest, static_cast<float>(depth));
  };
  for (size_t f = begin; f < end; ++f) {
    const size_t first = FaceBegin(mesh, f);
    const PicturePoint a = at(mesh.Corners[first]);
    // Each face is drawn as a fan from its first corner: four corners give (0, 1, 2) and (0, 2,
    // 3). Faces of one or two corners draw nothing, and the test keeps a single corner from
    // reading past its face.
    PicturePoint b = at(mesh.Corners[first + 1 < mesh.FaceEnds[f] ? first + 1 : first]);
    for (size_t c = first + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      const PicturePoint next = at(mesh.Corners[c + 1]);
      CoverTriangle(a, b, next, Pixels, Pixels, plot);
      b = next;
    }
  }
  return depths;
}

}  // namespace

ModelViews ViewsOf(const IndexedMesh& model) {
  ModelViews views;
  for (int d = 0; d < Directions; ++d) {
    const Frame frame = FrameOf(d);
    double low[2] = {HUGE_VAL, HUGE_VAL};
    double top[2] = {-HUGE_VAL, -HUGE_VAL};
    // Going by corners leaves out points that no face uses.
    for (uint32_t c : model.Corners) {
      const Vec3 v = VectorOf(model.Points[c]);
      const double at[2] = {Dot(v, frame.U), Dot(v, frame.V)};
      for (int i = 0; i < 2; ++i) {
        low[i] = std::min(low[i], at[i]);
        top[i] = std::max(top[i], at[i]);
      }
    }
    views.Low.insert(views.Low.end(), {low[0], low[1]});
    views.Side = std::max({views.Side, top[0] - low[0], top[1] - low[1]});
  }
  // A margin round the model, so that what strays past its box still counts against it.
  views.Side *= 1.25;
  // Without faces, or with all corners in one place, there is no side to scale by, and Seen stays
  // empty.
  if (!(views.Side > 0)) {
    return views;
  }
  for (double& low : views.Low) {
    // A widest extent of 8 gives a side of 10; moving the corner down by 1 leaves 1 free at both
    // ends.
    low -= views.Side * 0.1;
  }
  // Sized before the jobs start, so that each job writes only its own element and none moves the
  // vector.
  views.Seen.resize(Directions);
  RunJobs(Directions, [&](size_t d) {
    views.Seen[d] = Picture(model, 0, FaceCount(model), FrameOf(static_cast<int>(d)),
                            views.Low[2 * d], views.Low[2 * d + 1], views.Side);
  });
  return views;
}

std::vector<std::vector<DepthPicture>> FaceViews(const ModelViews& model,
                                                 const IndexedMesh& other) {
  std::vector<std::vector<DepthPicture>> faces(FaceCount(other));
  for (size_t f = 0; f < FaceCount(other); ++f) {
    for (size_t d = 0; d < model.Seen.size(); ++d) {
      faces[f].push_back(Picture(other, f, f + 1, FrameOf(static_cast<int>(d)), model.Low[2 * d],
                                 model.Low[2 * d + 1], model.Side));
    }
  }
  return faces;
}

double LookDifference(const ModelViews& model, const std::vector<DepthPicture>& seen) {
  // With a side of 20, depths 1.5 apart count 0.5, and 3 or more apart count 1.
  const double scale = 1 / (ViewDepthScale * model.Side);
  double sum = 0;
  for (size_t d = 0; d < model.Seen.size() && d < seen.size(); ++d) {
    double apart = 0;
    size_t either = 0;
    for (size_t i = 0; i < seen[d].size(); ++i) {
      const bool mine = model.Seen[d][i] != Empty;
      const bool theirs = seen[d][i] != Empty;
      if (mine && theirs) {
        apart += std::min(1.0, std::fabs(double{model.Seen[d][i]} - seen[d][i]) * scale);
      } else if (mine || theirs) {
        apart += 1;
      }
      either += mine || theirs ? 1 : 0;
    }
    sum += either > 0 ? apart / static_cast<double>(either) : 0;
  }
  return model.Seen.empty() ? 0 : sum / static_cast<double>(model.Seen.size());
}

double LookDifference(const ModelViews& model, const IndexedMesh& other) {
  std::vector<DepthPicture> seen;
  for (size_t d = 0; d < model.Seen.size(); ++d) {
    seen.push_back(Picture(other, 0, FaceCount(other), FrameOf(static_cast<int>(d)),
                           model.Low[2 * d], model.Low[2 * d + 1], model.Side));
  }
  return LookDifference(model, seen);
}

double OutlineDifference(const ModelViews& model, const IndexedMesh& other) {
  double sum = 0;
  size_t views = 0;
  for (size_t d = 0; d < model.Seen.size(); d += 2) {
    const DepthPicture seen = Picture(other, 0, FaceCount(other), FrameOf(static_cast<int>(d)),
                                      model.Low[2 * d], model.Low[2 * d + 1], model.Side);
    size_t one = 0;
    size_t either = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
      const bool mine = model.Seen[d][i] != Empty;
      const bool theirs = seen[i] != Empty;
      // Depth plays no part: where the model covers 100 pixels and the other mesh 90 of them plus
      // 5 elsewhere, 15 of 105 differ, about 0.143.
      one += mine != theirs ? 1 : 0;
      either += mine || theirs ? 1 : 0;
    }
    sum += either > 0 ? static_cast<double>(one) / static_cast<double>(either) : 0;
    ++views;
  }
  return views > 0 ? sum / static_cast<double>(views) : 0;
}
