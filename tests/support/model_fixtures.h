// Small models the import tests make: a triangulated cube of corners -1 and 1 in each format, a
// glTF triangle for the model library, and a sphere of 320 triangles.
#pragma once

#include <string>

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
