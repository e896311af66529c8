// Small models the import tests make: a triangulated cube of corners -1 and 1 in each format, a
// glTF triangle for the model library, and a sphere of 320 triangles; and meshes for the tests
// of the mesh algorithms, built directly or read from those models as an import reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// The cube's twelve triangles, wound counter-clockwise seen from outside.
std::string CubeObj();
std::string CubeTextStl();
std::string CubeBinaryStl(const std::string& header);

enum class PlyKind { Text, LittleEndian, BigEndian };
// With a colour on each point, a property after each face's corners and an element of another
// kind; floats in little-endian files, doubles in big-endian ones.
std::string CubePly(PlyKind kind);

// header (empty for none) on its own line, then the counts; extra follows each point's three
// coordinates.
std::string CubeOff(const std::string& header, const std::string& extra);

// One triangle (0 0 0, 1 0 0, 0 1 0) under a node that moves it 5 along Z.
std::string TriangleGltf();

// The icosahedron's faces cut twice into four, the points pushed out onto the unit sphere.
std::string SphereObj();

bool FileExistsAt(const std::string& path);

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
