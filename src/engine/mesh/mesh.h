// An object as the exchange formats hold it: faces of points in the 6-byte real, in file order.
#pragma once

#include <string>
#include <vector>

#include "model/real48.h"

struct MeshPoint {
  Real48 X;
  Real48 Y;
  Real48 Z;
  bool OverRange = false;  // a coordinate rounds beyond the largest an object holds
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
