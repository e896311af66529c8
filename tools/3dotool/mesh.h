// An object as the exchange formats hold it: faces of points in doubles, in file order.
#pragma once

#include <string>
#include <vector>

struct MeshPoint {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

struct MeshFace {
  std::vector<MeshPoint> Points;  // the corners in drawing order
  int Line = 0;                   // where the face stood in its file (1-based), 0 when not read
};

struct Mesh {
  std::vector<MeshFace> Faces;
};

// False with a reason naming the face (1-based) when the mesh has more faces than an object
// has polygons or a face has more points than a polygon holds.
bool CheckMeshLimits(const Mesh& mesh, std::string& reason);
