// Reading PLY: the header, then its elements in the order it gives, as text or as binary of
// either byte order. The "vertex" element's x, y and z are the points (any other property is
// dropped), the "face" element's "vertex_indices" lists the corners of each face, counted from 0;
// other elements are read past. Text numbers are rounded once from their text, binary ones go in
// by their bits.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/byte_stream.h"
#include "engine/reading/model_start.h"

// Fills mesh with the points and faces in file order; false with a reason on error, or at once
// when the header declares more faces than limits.MostFaces.
bool ReadPlyMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason);

// Whether the start is the line "ply".
bool LooksLikePly(const ModelStart& start);
