// Reading STL, both kinds. Text: "solid NAME", then facets of "facet normal ...", "outer loop",
// a "vertex x y z" line for each corner, "endloop", "endfacet", and "endsolid" (one solid after
// another may follow). Binary: an 80-byte header, the number of triangles (32 bits,
// little-endian), then 50 bytes for each: the normal and three corners as little-endian floats,
// and two bytes of attributes. Normals are not kept; every corner is a point of its own, as the
// file repeats them.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/byte_stream.h"
#include "engine/reading/model_start.h"

constexpr size_t StlHeaderSize = 84;  // the header and the number of triangles
constexpr size_t StlTriangleSize = 50;

// Text STL; false with a reason naming the line, or at the face after limits.MostFaces.
bool ReadTextStlMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                     std::string& reason);

// Binary STL; false with a reason naming the triangle, when the stream's length (where known)
// is not that of its triangles, or at once when they are more than limits.MostFaces.
bool ReadBinaryStlMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                       std::string& reason);

// Whether the start's first word is "solid", whatever bytes follow.
bool LooksLikeTextStl(const ModelStart& start);

// Whether the file is as long as the number of triangles in its header makes a binary STL, and
// does not begin as a text STL does.
bool LooksLikeBinaryStl(const ModelStart& start);
