/*
 * Generates model files as strings in memory, and meshes for the mesh tests. The cube writers take
 * coordinates from Corner and winding from CubeTriangles, so a change to either reaches each cube
 * format; they differ in how they number points and encode values. Text goes through PointText,
 * binary values through PutValue. CubeMesh reads CubeObj back through ReadMeshText, so it depends
 * on the model reader as well.
 */
#include "support/model_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/reading/model_reader.h"

namespace {

struct P {
  double X, Y, Z;
};

// The bits of i choose the signs: bit 0 for X, bit 1 for Y, bit 2 for Z. Corner 5 (binary 101) is
// (1, -1, 1).
P Corner(int i) {
  return P{i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0};
}

// The squares, outward and counter-clockwise, each cut into two triangles.
std::vector<std::vector<int>> CubeTriangles() {
  const int squares[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  std::vector<std::vector<int>> triangles;
  for (const auto& s : squares) {
    // Both halves start at s[0] and keep the square's order, so they share its winding: 0 4 6 2
    // becomes 0 4 6 and 0 6 2.
    triangles.push_back({s[0], s[1], s[2]});
    triangles.push_back({s[0], s[2], s[3]});
  }
  return triangles;
}

// Seventeen significant digits bring a double back exactly, while whole values stay short, such as
// -1.
std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

std::string PointText(const P& p) {
  return Number(p.X) + " " + Number(p.Y) + " " + Number(p.Z);
}

// Copies the value's bytes in memory order, or reversed when big is set, which gives the named
// order on a little-endian host: a 32-bit 12 becomes 0C 00 00 00 or 00 00 00 0C.
void Put(std::string& bytes, const void* value, size_t size, bool big) {
  const uint8_t* b = static_cast<const uint8_t*>(value);
  for (size_t i = 0; i < size; ++i) {
    bytes.push_back(static_cast<char>(b[big ? size - 1 - i : i]));
  }
}

// The size of T decides how many bytes are written, so callers name it; a plain 200 would be
// deduced as int and take four bytes instead of one.
template <typename T>
void PutValue(std::string& bytes, T value, bool big) {
  Put(bytes, &value, sizeof value, big);
}

}  // namespace

std::string CubeObj() {
  std::string text = "# a cube in triangles\n";
  for (int i = 0; i < 8; ++i) {
    text += "v " + PointText(Corner(i)) + "\n";
  }
  for (const auto& t : CubeTriangles()) {
    // OBJ counts points from 1, Corner from 0: triangle 0 4 6 is written as 1 5 7.
    text += "f " + std::to_string(t[0] + 1) + " " + std::to_string(t[1] + 1) + " " +
            std::to_string(t[2] + 1) + "\n";
  }
  return text;
}

std::string CubeTextStl() {
  std::string text = "solid cube\n";
  for (const auto& t : CubeTriangles()) {
    text += "  facet normal 0 0 0\n    outer loop\n";
    // STL has no shared points, so the 8 corners are written out as 36 vertices.
    for (int c : t) {
      text += "      vertex " + PointText(Corner(c)) + "\n";
    }
    text += "    endloop\n  endfacet\n";
  }
  return text + "endsolid cube\n";
}

std::string CubeBinaryStl(const std::string& header) {
  std::string bytes = header;
  // Pads or cuts the header to exactly 80 bytes, so that the triangle count starts at offset 80
  // whatever the caller passes.
  bytes.resize(80, '\0');
  PutValue<uint32_t>(bytes, 12, false);
  for (const auto& t : CubeTriangles()) {
    for (int k = 0; k < 3; ++k) {
      PutValue<float>(bytes, 0.0f, false);
    }
    for (int c : t) {
      const P p = Corner(c);
      for (double v : {p.X, p.Y, p.Z}) {
        PutValue<float>(bytes, static_cast<float>(v), false);
      }
    }
    // Ends the 50-byte record: 12 bytes of normal, 36 of corners, 2 of attributes. The file is 84
    // + 12 * 50 = 684 bytes.
    PutValue<uint16_t>(bytes, 0, false);
  }
  return bytes;
}

std::string CubePly(PlyKind kind) {
  const bool big = kind == PlyKind::BigEndian;
  const char* format = kind == PlyKind::Text           ? "ascii"
                       : kind == PlyKind::LittleEndian ? "binary_little_endian"
                                                       : "binary_big_endian";
  const char* real = big ? "double" : "float";
  // The body below must follow this declaration in order and type. A binary point takes 13 bytes
  // with floats or 25 with doubles, and a binary face 1 + 3 * 4 + 1 = 14.
  std::string bytes = std::string("ply\nformat ") + format +
                      " 1.0\ncomment a cube\nelement vertex 8\nproperty " + real + " x\nproperty " +
                      real + " y\nproperty " + real +
                      " z\nproperty uchar red\nelement face 12\n"
                      "property list uchar int vertex_indices\nproperty uchar flags\n"
                      "element material 1\nproperty list uchar float shine\nend_header\n";
  for (int i = 0; i < 8; ++i) {
    const P p = Corner(i);
    if (kind == PlyKind::Text) {
      bytes += PointText(p) + " 200\n";
      continue;
    }
    for (double v : {p.X, p.Y, p.Z}) {
      if (big) {
        PutValue<double>(bytes, v, true);
      } else {
        PutValue<float>(bytes, static_cast<float>(v), false);
      }
    }
    PutValue<uint8_t>(bytes, 200, big);
  }
  for (const auto& t : CubeTriangles()) {
    if (kind == PlyKind::Text) {
      bytes += "3 " + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " +
               std::to_string(t[2]) + " 7\n";
      continue;
    }
    PutValue<uint8_t>(bytes, 3, big);
    for (int c : t) {
      PutValue<int32_t>(bytes, c, big);
    }
    PutValue<uint8_t>(bytes, 7, big);
  }
  if (kind == PlyKind::Text) {
    return bytes + "2 0.5 0.25\n";
  }
  // The single material record: a list count of 2, then its values, which stay floats even where
  // the coordinates are doubles.
  PutValue<uint8_t>(bytes, 2, big);
  PutValue<float>(bytes, 0.5f, big);
  PutValue<float>(bytes, 0.25f, big);
  return bytes;
}

// extra is appended directly to the Z value, so it needs its own leading space. The 18 in the
// counts is the edges: 12 triangles of 3 sides, each side shared by two.
std::string CubeOff(const std::string& header, const std::string& extra) {
  std::string text = header.empty() ? "" : header + "\n";
  text += "# a cube in triangles\n8 12 18\n";
  for (int i = 0; i < 8; ++i) {
    text += PointText(Corner(i)) + extra + "\n";
  }
  for (const auto& t : CubeTriangles()) {
    text += "3 " + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]) +
            " 1 0 0\n";
  }
  return text;
}

// The buffer's 36 bytes are 3 corners of 3 four-byte floats; byteLength, count, min and max must
// change along with it. The shift is on the node alone, so the accessor's bounds stay at Z 0.
std::string TriangleGltf() {
  // The buffer: the three corners as little-endian floats, in base 64.
  return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"mesh":0,"translation":[0,0,5]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
"buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
"bufferViews":[{"buffer":0,"byteLength":36}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3",
"min":[0,0,0],"max":[1,1,0]}]})";
}

std::string SphereObj() {
  const double t = (1 + std::sqrt(5.0)) / 2;
  std::vector<P> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                           {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                           {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::vector<int>> faces = {
      {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  // Each pass turns a face into four: 20, 80, then 320.
  for (int level = 0; level < 2; ++level) {
    std::vector<std::vector<int>> finer;
    for (const auto& f : faces) {
      int mid[3];
      for (int k = 0; k < 3; ++k) {
        const P& a = points[f[k]];
        const P& b = points[f[(k + 1) % 3]];
        // Midpoints are not shared between neighbouring faces, so each edge adds its midpoint
        // twice, with equal coordinates. The points grow from 12 to 72 to 312. The new point is
        // complete before push_back can move the storage a and b refer to.
        points.push_back(P{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2});
        mid[k] = static_cast<int>(points.size()) - 1;
      }
      // mid[0] lies between f[0] and f[1], mid[2] between f[2] and f[0]; the four pieces keep the
      // winding of f.
      finer.push_back({f[0], mid[0], mid[2]});
      finer.push_back({f[1], mid[1], mid[0]});
      finer.push_back({f[2], mid[2], mid[1]});
      finer.push_back({mid[0], mid[1], mid[2]});
    }
    faces = finer;
  }
  std::string text;
  for (const P& p : points) {
    // Points are pushed outward only now, after both cuts were made on the flat faces, so the
    // triangles differ somewhat in size.
    const double length = std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z);
    text += "v " + PointText(P{p.X / length, p.Y / length, p.Z / length}) + "\n";
  }
  for (const auto& f : faces) {
    text += "f " + std::to_string(f[0] + 1) + " " + std::to_string(f[1] + 1) + " " +
            std::to_string(f[2] + 1) + "\n";
  }
  return text;
}

// True for a folder too; this overload throws when the path's state cannot be determined.
bool FileExistsAt(const std::string& path) {
  return std::filesystem::exists(path);
}

IndexedMesh MeshOf(const std::vector<std::array<double, 3>>& points,
                   const std::vector<std::vector<uint32_t>>& faces) {
  IndexedMesh mesh;
  for (const auto& p : points) {
    mesh.Points.push_back(
        Point3{Real48FromDouble(p[0]), Real48FromDouble(p[1]), Real48FromDouble(p[2])});
  }
  for (const auto& face : faces) {
    mesh.Corners.insert(mesh.Corners.end(), face.begin(), face.end());
    mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  }
  return mesh;
}

IndexedMesh ReadMeshText(const std::string& text) {
  ByteStream stream = MemoryStream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  IndexedMesh mesh;
  std::string format;
  std::string reason;
  // A refusal is recorded with its reason, but the caller carries on with the mesh as it is.
  EXPECT_TRUE(ReadModel(stream, ReadLimits{}, mesh, format, reason)) << reason;
  return mesh;
}

IndexedMesh CubeMesh(double size, double dx, double dy, double dz) {
  IndexedMesh mesh = ReadMeshText(CubeObj());
  const double shift[3] = {dx, dy, dz};
  for (Point3& p : mesh.Points) {
    Real48* axes[3] = {&p.X, &p.Y, &p.Z};
    for (int a = 0; a < 3; ++a) {
      *axes[a] = Real48FromDouble(Real48ToDouble(*axes[a]) * size + shift[a]);
    }
  }
  mesh.FaceLines.clear();
  return mesh;
}

IndexedMesh Joined(const IndexedMesh& a, const IndexedMesh& b) {
  IndexedMesh mesh = a;
  const uint32_t first = static_cast<uint32_t>(a.Points.size());
  mesh.Points.insert(mesh.Points.end(), b.Points.begin(), b.Points.end());
  for (uint32_t corner : b.Corners) {
    // For two cubes, b's point 0 becomes 8, and its first face end moves from 3 to 39, past a's 36
    // corners.
    mesh.Corners.push_back(corner + first);
  }
  for (uint32_t end : b.FaceEnds) {
    mesh.FaceEnds.push_back(end + static_cast<uint32_t>(a.Corners.size()));
  }
  mesh.FaceLines.clear();
  return mesh;
}

std::vector<std::vector<uint32_t>> FacesOf(const IndexedMesh& mesh) {
  std::vector<std::vector<uint32_t>> faces;
  // A face's corners run from FaceBegin up to, but not including, its entry in FaceEnds.
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    faces.emplace_back(mesh.Corners.begin() + static_cast<long>(FaceBegin(mesh, f)),
                       mesh.Corners.begin() + static_cast<long>(mesh.FaceEnds[f]));
  }
  return faces;
}
