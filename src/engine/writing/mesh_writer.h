// Writing meshes as OBJ, OFF, STL or PLY text. OBJ, OFF and PLY hold each distinct point once,
// in the order first used, joined as an import joins them (point_join.h).
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"

// heading goes into a comment at the top. Faces without points are left out (neither format
// can hold them).
std::string WriteObjText(const IndexedMesh& mesh, const std::string& heading);
std::string WriteOffText(const IndexedMesh& mesh, const std::string& heading);

// Text STL ("solid", a facet for each triangle with its normal, "endsolid"), the exact numbers
// in full, Z-up as STL is read (the object's Y up becomes Z): each face as the fan of triangles
// from its first corner. Faces of fewer than three
// points are left out (an STL holds triangles only).
std::string WriteStlText(const IndexedMesh& mesh, const std::string& heading);

// Text PLY: a vertex element of x, y and z, each distinct point once, and a face element of
// vertex_indices, the exact numbers in full, heading as a comment.
std::string WritePlyText(const IndexedMesh& mesh, const std::string& heading);
