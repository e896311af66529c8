// Small meshes for the tests of the mesh algorithms, built directly or read from the model
// fixtures' text as an import reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// Points of these coordinates and faces of these point numbers, in order; no lines.
IndexedMesh MeshOf(const std::vector<std::array<double, 3>>& points,
                   const std::vector<std::vector<uint32_t>>& faces);

// A model's text (OBJ, STL, ...) as the import reads it; a failed test when it is refused.
IndexedMesh ReadMeshText(const std::string& text);

// The triangulated cube of corners -1 and 1 (CubeObj), moved by (dx, dy, dz) and scaled by size.
IndexedMesh CubeMesh(double size = 1, double dx = 0, double dy = 0, double dz = 0);

// The two meshes' points and faces, b's after a's.
IndexedMesh Joined(const IndexedMesh& a, const IndexedMesh& b);

// The point numbers of each face.
std::vector<std::vector<uint32_t>> FacesOf(const IndexedMesh& mesh);
