/*
 * Draws the mesh as small depth pictures and reports the faces that remain in front at some pixel.
 * FacesSeenFromOutside runs LookFrom once for each direction, side by side, and joins the results
 * afterwards. LookFrom flattens the points, scales them to the picture, offers each face's pixels
 * to a Depths, and marks the faces still held there at the end.
 */
#include "engine/reduction/face_visibility.h"

#include <cmath>
#include <cstdint>

#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/reduction/pixel_cover.h"

namespace {

constexpr int Pixels = 128;
constexpr uint32_t Nothing = 0xFFFFFFFFu;

Vec3 Unit(const Vec3& v) {
  const double length = Length(v);
  return Vec3{v.X / length, v.Y / length, v.Z / length};
}

// Depth grows towards the eye, so the greatest wins. At equal depth the face offered first stays,
// which makes the result depend on face order but not on threads.
struct Depths {
  std::vector<double> Nearest = std::vector<double>(Pixels * Pixels, -HUGE_VAL);
  std::vector<uint32_t> Face = std::vector<uint32_t>(Pixels * Pixels, Nothing);

  void Offer(int x, int y, double depth, uint32_t face) {
    const size_t at = static_cast<size_t>(y) * Pixels + x;
    if (depth > Nearest[at]) {
      Nearest[at] = depth;
      Face[at] = face;
    }
  }
};

void LookFrom(const IndexedMesh& mesh, const Vec3& eye, std::vector<bool>& seen) {
  const Vec3 view = Unit(eye);
  // The helper axis must not be parallel to the view, or the cross product would be zero and Unit
  // would divide by zero. Looking along Y therefore takes X instead.
  const Vec3 across = std::fabs(view.Y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = Unit(Cross(across, view));
  const Vec3 v = Cross(view, u);
  std::vector<PicturePoint> flat(mesh.Points.size());
  double low[2] = {HUGE_VAL, HUGE_VAL};
  double high[2] = {-HUGE_VAL, -HUGE_VAL};
  // Going through the corners rather than the points keeps points that no face uses from
  // stretching the picture.
  for (uint32_t c : mesh.Corners) {
    const Vec3 p = VectorOf(mesh.Points[c]);
    flat[c] = PicturePoint{Dot(p, u), Dot(p, v), Dot(p, view)};
    low[0] = std::min(low[0], flat[c].X);
    low[1] = std::min(low[1], flat[c].Y);
    high[0] = std::max(high[0], flat[c].X);
    high[1] = std::max(high[1], flat[c].Y);
  }
  const double side = std::max(high[0] - low[0], high[1] - low[1]);
  // Written this way round, the test also stops a mesh without corners, whose extent is minus
  // infinity.
  if (!(side > 0)) {
    return;
  }
  // One scale for both directions keeps the proportions. With a side of 10 it is 12.7, so the far
  // edge lands on 127, the last pixel.
  const double scale = (Pixels - 1) / side;
  for (PicturePoint& p : flat) {
    p.X = (p.X - low[0]) * scale;
    p.Y = (p.Y - low[1]) * scale;
  }
  Depths depths;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const uint32_t face = static_cast<uint32_t>(f);
    const size_t begin = FaceBegin(mesh, f);
    PicturePoint centre;
    const double n = static_cast<double>(FaceSize(mesh, f));
    for (size_t c = begin; c < mesh.FaceEnds[f]; ++c) {
      const PicturePoint& p = flat[mesh.Corners[c]];
      centre = PicturePoint{centre.X + p.X / n, centre.Y + p.Y / n, centre.Depth + p.Depth / n};
    }
    // Offering the centre gives a face too small to cover a pixel its chance; the limit guards
    // against rounding past the last pixel.
    depths.Offer(std::min(Pixels - 1, static_cast<int>(centre.X)),
                 std::min(Pixels - 1, static_cast<int>(centre.Y)), centre.Depth, face);
    for (size_t c = begin + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      CoverTriangle(
          flat[mesh.Corners[begin]], flat[mesh.Corners[c]], flat[mesh.Corners[c + 1]], Pixels,
          Pixels, [&depths, face](int x, int y, double depth) { depths.Offer(x, y, depth, face); });
    }
  }
  for (uint32_t face : depths.Face) {
    if (face != Nothing) {
      seen[face] = true;
    }
  }
}

}  // namespace

// The directions are looked from side by side, each marking the faces it sees on its own list:
// a face is seen when any direction sees it, whichever looks first.
std::vector<bool> FacesSeenFromOutside(const IndexedMesh& mesh) {
  std::vector<Vec3> eyes;
  // Of the 27 combinations, 6 have a single nonzero part and 8 have three. One such as (1, 1, 0)
  // has product 0 and squares adding to 2, so it is passed over.
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int z = -1; z <= 1; ++z) {
        // The sides' and the corners' directions: the edges' add little.
        if ((x != 0 || y != 0 || z != 0) && (x * y * z != 0 || x * x + y * y + z * z == 1)) {
          eyes.push_back(Vec3{double(x), double(y), double(z)});
        }
      }
    }
  }
  // Each job needs a list of its own: vector<bool> packs its flags into shared words, so threads
  // writing to one list would disturb each other's flags.
  std::vector<std::vector<bool>> seenFrom(eyes.size(), std::vector<bool>(FaceCount(mesh), false));
  RunJobs(eyes.size(), [&](size_t e) { LookFrom(mesh, eyes[e], seenFrom[e]); });
  std::vector<bool> seen(FaceCount(mesh), false);
  for (const std::vector<bool>& from : seenFrom) {
    for (size_t f = 0; f < seen.size(); ++f) {
      seen[f] = seen[f] || from[f];
    }
  }
  return seen;
}
