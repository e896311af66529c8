#include "engine/writing/mesh_writer.h"

#include <cmath>

#include "engine/mesh/point_join.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/mesh/upright.h"
#include "engine/writing/number_text.h"

namespace {

// The mesh with each distinct point once, numbered in the order first used.
IndexedMesh JoinedPoints(const IndexedMesh& mesh) {
  IndexedMesh joined = mesh;
  JoinCoincidentPoints(joined);
  return joined;
}

std::string PointText(const Point3& p) {
  return ShortestText(Real48ToDouble(p.X)) + " " + ShortestText(Real48ToDouble(p.Y)) + " " +
         ShortestText(Real48ToDouble(p.Z));
}

// The unit normal of the triangle, as text; "0 0 0" for one without area.
std::string NormalText(const Point3& a, const Point3& b, const Point3& c) {
  const Vec3 n = Cross(Minus(VectorOf(b), VectorOf(a)), Minus(VectorOf(c), VectorOf(a)));
  const double length = Length(n);
  if (!(length > 0) || !std::isfinite(length)) {
    return "0 0 0";
  }
  return ShortestText(n.X / length) + " " + ShortestText(n.Y / length) + " " +
         ShortestText(n.Z / length);
}

// The faces with points (neither OBJ nor OFF nor PLY can hold one without).
size_t FacesWithPoints(const IndexedMesh& mesh) {
  size_t count = 0;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    count += FaceSize(mesh, f) > 0 ? 1 : 0;
  }
  return count;
}

// Each face with points on a line: "f" (or, counted, its number of corners) and the numbers of
// its corners counted from first.
std::string FacesText(const IndexedMesh& mesh, bool counted, uint32_t first) {
  std::string text;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (FaceSize(mesh, f) == 0) {
      continue;
    }
    text += counted ? std::to_string(FaceSize(mesh, f)) : std::string("f");
    for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
      text += " " + std::to_string(mesh.Corners[c] + first);
    }
    text += "\n";
  }
  return text;
}

// The points a line each, then the faces as their number of corners and the corners' numbers:
// the body of an OFF and of an ASCII PLY alike.
std::string PointsAndFacesText(const IndexedMesh& joined) {
  std::string text;
  for (const Point3& p : joined.Points) {
    text += PointText(p) + "\n";
  }
  return text + FacesText(joined, true, 0);
}

}  // namespace

std::string WriteObjText(const IndexedMesh& mesh, const std::string& heading) {
  const IndexedMesh joined = JoinedPoints(mesh);
  std::string text = "# " + heading + "\n";
  for (const Point3& p : joined.Points) {
    text += "v " + PointText(p) + "\n";
  }
  return text + FacesText(joined, false, 1);
}

std::string WriteOffText(const IndexedMesh& mesh, const std::string& heading) {
  const IndexedMesh joined = JoinedPoints(mesh);
  std::string text = "OFF\n# " + heading + "\n" + std::to_string(joined.Points.size()) + " " +
                     std::to_string(FacesWithPoints(joined)) + " 0\n";
  return text + PointsAndFacesText(joined);
}

std::string WriteStlText(const IndexedMesh& mesh, const std::string& heading) {
  std::string text = "solid " + heading + "\n";
  // STL is Z-up where the viewer is Y-up: a quarter turn about X, exact.
  IndexedMesh upright = mesh;
  TurnUpright(upright, UpAxis::MinusZ);
  for (size_t f = 0; f < FaceCount(upright); ++f) {
    const uint32_t* loop = upright.Corners.data() + FaceBegin(upright, f);
    for (size_t c = 1; c + 1 < FaceSize(upright, f); ++c) {
      const Point3* corners[3] = {&upright.Points[loop[0]], &upright.Points[loop[c]],
                                  &upright.Points[loop[c + 1]]};
      text +=
          "facet normal " + NormalText(*corners[0], *corners[1], *corners[2]) + "\nouter loop\n";
      for (const Point3* p : corners) {
        text += "vertex " + PointText(*p) + "\n";
      }
      text += "endloop\nendfacet\n";
    }
  }
  return text + "endsolid\n";
}

std::string WritePlyText(const IndexedMesh& mesh, const std::string& heading) {
  const IndexedMesh joined = JoinedPoints(mesh);
  std::string text = "ply\nformat ascii 1.0\ncomment " + heading + "\nelement vertex " +
                     std::to_string(joined.Points.size()) +
                     "\nproperty double x\nproperty double y\nproperty double z\n"
                     "element face " +
                     std::to_string(FacesWithPoints(joined)) +
                     "\nproperty list uchar int vertex_indices\nend_header\n";
  return text + PointsAndFacesText(joined);
}
