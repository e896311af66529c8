/*
 * Draws a mesh as small pictures from seven directions and measures how far another mesh's
 * pictures differ from them. SilhouettesOf fixes a square for each direction and draws the model
 * in it; the later functions take its result and draw the other mesh in the same squares, so that
 * pixels can be compared one to one. Picture does the drawing for both: it projects corners onto a
 * Frame's two axes and fills each face as triangles.
 */
#include "3dotool/silhouette.h"

#include <algorithm>
#include <cmath>

#include "3dotool/pixel_cover.h"
#include "3dotool/polygon_shape.h"

namespace {

constexpr int Pixels = OutlinePixels;
constexpr int Directions = 7;

struct Frame {
  Vec3 U, V;  // across the picture: right and up
};

Vec3 Unit(const Vec3& v) {
  const double length = Length(v);
  return Vec3{v.X / length, v.Y / length, v.Z / length};
}

Frame FrameOf(int direction) {
  static const Vec3 views[Directions] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1}, {1, 1, 1},
                                         {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
  const Vec3 view = Unit(views[direction]);
  // The cross product of parallel vectors is zero, and Unit would divide by that length, so the
  // view along Y takes X instead. The diagonals have a Y of about 0.58 either way.
  const Vec3 across = std::fabs(view.Y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = Unit(Cross(across, view));
  return Frame{u, Cross(view, u)};
}

// The pictures of faces [begin, end) of the mesh, together, from a direction.
OutlinePicture Picture(const IndexedMesh& mesh, size_t begin, size_t end, const Frame& frame,
                       double lowU, double lowV, double side) {
  OutlinePicture covered;
  const double scale = Pixels / side;
  const auto at = [&](uint32_t point) {
    const Vec3 v = VectorOf(mesh.Points[point]);
    return PicturePoint{(Dot(v, frame.U) - lowU) * scale, (Dot(v, frame.V) - lowV) * scale};
  };
  const auto plot = [&covered](int x, int y, double) {
    // Pixel (5, 2) is bit 2 * 64 + 5 = 133.
    covered.set(static_cast<size_t>(y) * Pixels + x);
  };
  for (size_t f = begin; f < end; ++f) {
    const size_t first = FaceBegin(mesh, f);
    const PicturePoint a = at(mesh.Corners[first]);
    PicturePoint b = at(mesh.Corners[first + 1 < mesh.FaceEnds[f] ? first + 1 : first]);
    // A fan from the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (size_t c = first + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      const PicturePoint next = at(mesh.Corners[c + 1]);
      CoverTriangle(a, b, next, Pixels, Pixels, plot);
      b = next;
    }
  }
  return covered;
}

}  // namespace

Silhouettes SilhouettesOf(const IndexedMesh& model) {
  Silhouettes s;
  for (int d = 0; d < Directions; ++d) {
    const Frame frame = FrameOf(d);
    double low[2] = {HUGE_VAL, HUGE_VAL};
    double top[2] = {-HUGE_VAL, -HUGE_VAL};
    for (uint32_t c : model.Corners) {
      const Vec3 v = VectorOf(model.Points[c]);
      const double at[2] = {Dot(v, frame.U), Dot(v, frame.V)};
      for (int i = 0; i < 2; ++i) {
        low[i] = std::min(low[i], at[i]);
        top[i] = std::max(top[i], at[i]);
      }
    }
    s.Low.insert(s.Low.end(), {low[0], low[1]});
    // One side serves all directions, so they share a scale. Without corners the differences are
    // minus infinity and Side stays 0.
    s.Side = std::max({s.Side, top[0] - low[0], top[1] - low[1]});
  }
  // A margin round the model, so that what strays past its box still counts against it.
  s.Side *= 1.25;
  for (int d = 0; d < Directions; ++d) {
    // If the largest extent is 80, Side is now 100 and the corner moves back by 10, so that extent
    // runs from 10 to 90.
    s.Low[2 * d] -= s.Side * 0.1;
    s.Low[2 * d + 1] -= s.Side * 0.1;
    s.Covered.push_back(
        Picture(model, 0, FaceCount(model), FrameOf(d), s.Low[2 * d], s.Low[2 * d + 1], s.Side));
  }
  return s;
}

std::vector<std::vector<OutlinePicture>> FaceOutlines(const Silhouettes& model,
                                                      const IndexedMesh& other) {
  std::vector<std::vector<OutlinePicture>> faces(FaceCount(other));
  for (size_t f = 0; f < FaceCount(other); ++f) {
    // With a Side of 0 there is no scale to draw at; the lists stay empty.
    for (int d = 0; d < Directions && model.Side > 0; ++d) {
      faces[f].push_back(
          Picture(other, f, f + 1, FrameOf(d), model.Low[2 * d], model.Low[2 * d + 1], model.Side));
    }
  }
  return faces;
}

double OutlineDifference(const Silhouettes& model, const std::vector<OutlinePicture>& seen) {
  double sum = 0;
  for (size_t d = 0; d < model.Covered.size() && d < seen.size(); ++d) {
    const size_t either = (seen[d] | model.Covered[d]).count();
    const size_t one = (seen[d] ^ model.Covered[d]).count();
    // If the model covers 30 pixels and the other mesh 20 of those, this adds 10 / 30. Two blank
    // pictures add 0.
    sum += either > 0 ? static_cast<double>(one) / static_cast<double>(either) : 0;
  }
  return model.Covered.empty() ? 0 : sum / static_cast<double>(model.Covered.size());
}

double OutlineDifference(const Silhouettes& model, const IndexedMesh& other) {
  std::vector<OutlinePicture> seen;
  for (int d = 0; d < Directions && model.Side > 0; ++d) {
    seen.push_back(Picture(other, 0, FaceCount(other), FrameOf(d), model.Low[2 * d],
                           model.Low[2 * d + 1], model.Side));
  }
  return OutlineDifference(model, seen);
}
