// Between meshes and the object record.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "model/object3d.h"

// The faces become polygons 1 to n in order, their coordinates as they are; everything past
// them is zero. False with a reason when the mesh is over the limits or a
// coordinate is beyond the 6-byte range.
bool MeshToObject(const IndexedMesh& mesh, Object3D& object, std::string& reason);

// Polygons 1 to PolygonCount as faces (as far as the record reaches), exactly, each corner a
// point of its own.
IndexedMesh ObjectToMesh(const Object3D& object);
