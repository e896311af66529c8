#include "engine/writing/mesh_writer.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/mesh/polygon_shape.h"
#include "engine/writing/number_text.h"

namespace {

// The mesh's distinct points, and each face's corners as 0-based numbers into them.
struct PointIndex {
  std::vector<MeshPoint> Points;
  std::vector<std::vector<size_t>> Faces;
};

PointIndex IndexPoints(const Mesh& mesh) {
  PointIndex indexed;
  std::map<std::tuple<double, double, double>, size_t> numbers;
  for (const MeshFace& face : mesh.Faces) {
    if (face.Points.empty()) {
      continue;
    }
    std::vector<size_t> corners;
    for (const MeshPoint& p : face.Points) {
      // By value: a zero with stray bits is the same point as any other zero.
      const auto key =
          std::make_tuple(Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z));
      auto found = numbers.find(key);
      if (found == numbers.end()) {
        found = numbers.emplace(key, indexed.Points.size()).first;
        indexed.Points.push_back(p);
      }
      corners.push_back(found->second);
    }
    indexed.Faces.push_back(corners);
  }
  return indexed;
}

std::string PointText(const MeshPoint& p) {
  return ShortestText(Real48ToDouble(p.X)) + " " + ShortestText(Real48ToDouble(p.Y)) + " " +
         ShortestText(Real48ToDouble(p.Z));
}

// The unit normal of the triangle, as text; "0 0 0" for one without area.
std::string NormalText(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
  const Vec3 n = Cross(Minus(VectorOf(Point3{b.X, b.Y, b.Z}), VectorOf(Point3{a.X, a.Y, a.Z})),
                       Minus(VectorOf(Point3{c.X, c.Y, c.Z}), VectorOf(Point3{a.X, a.Y, a.Z})));
  const double length = Length(n);
  if (!(length > 0) || !std::isfinite(length)) {
    return "0 0 0";
  }
  return ShortestText(n.X / length) + " " + ShortestText(n.Y / length) + " " +
         ShortestText(n.Z / length);
}

// The points a line each, then the faces as their number of corners and the corners' numbers:
// the body of an OFF and of an ASCII PLY alike.
std::string PointsAndFacesText(const PointIndex& indexed) {
  std::string text;
  for (const MeshPoint& p : indexed.Points) {
    text += PointText(p) + "\n";
  }
  for (const std::vector<size_t>& face : indexed.Faces) {
    text += std::to_string(face.size());
    for (size_t corner : face) {
      text += " " + std::to_string(corner);
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::string WriteObjText(const Mesh& mesh, const std::string& heading) {
  const PointIndex indexed = IndexPoints(mesh);
  std::string text = "# " + heading + "\n";
  for (const MeshPoint& p : indexed.Points) {
    text += "v " + PointText(p) + "\n";
  }
  for (const std::vector<size_t>& face : indexed.Faces) {
    text += "f";
    for (size_t corner : face) {
      text += " " + std::to_string(corner + 1);
    }
    text += "\n";
  }
  return text;
}

std::string WriteOffText(const Mesh& mesh, const std::string& heading) {
  const PointIndex indexed = IndexPoints(mesh);
  std::string text = "OFF\n# " + heading + "\n" + std::to_string(indexed.Points.size()) + " " +
                     std::to_string(indexed.Faces.size()) + " 0\n";
  text += PointsAndFacesText(indexed);
  return text;
}

std::string WriteStlText(const Mesh& mesh, const std::string& heading) {
  std::string text = "solid " + heading + "\n";
  for (const MeshFace& face : mesh.Faces) {
    // STL is Z-up where the viewer is Y-up: a quarter turn about X, exact.
    std::vector<MeshPoint> upright = face.Points;
    for (MeshPoint& p : upright) {
      std::swap(p.Y, p.Z);
      p.Y = -p.Y;
    }
    for (size_t c = 1; c + 1 < upright.size(); ++c) {
      const MeshPoint* corners[3] = {&upright[0], &upright[c], &upright[c + 1]};
      text +=
          "facet normal " + NormalText(*corners[0], *corners[1], *corners[2]) + "\nouter loop\n";
      for (const MeshPoint* p : corners) {
        text += "vertex " + PointText(*p) + "\n";
      }
      text += "endloop\nendfacet\n";
    }
  }
  return text + "endsolid\n";
}

std::string WritePlyText(const Mesh& mesh, const std::string& heading) {
  const PointIndex indexed = IndexPoints(mesh);
  std::string text = "ply\nformat ascii 1.0\ncomment " + heading + "\nelement vertex " +
                     std::to_string(indexed.Points.size()) +
                     "\nproperty double x\nproperty double y\nproperty double z\n"
                     "element face " +
                     std::to_string(indexed.Faces.size()) +
                     "\nproperty list uchar int vertex_indices\nend_header\n";
  text += PointsAndFacesText(indexed);
  return text;
}
