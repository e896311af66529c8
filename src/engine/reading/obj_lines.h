// The lines of OBJ text, read into a mesh: the one reading of them, whether of a whole text in
// order or of a stretch of it read beside others.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/mesh_pieces.h"
#include "engine/reading/byte_stream.h"

// The lines of the text into mesh. With `convertPlain` false the plain vertex lines are only
// counted: every line is checked as the full reading checks it, in the same order, so that the
// same first fault is found, but no coordinate it cannot fail on is converted. With a piece, the
// text is a stretch of the file and mesh the piece's; false for any line the reading in order
// would refuse (whose reason is then that reading's to give).
bool ReadObjLines(StreamBuffer& in, const ReadLimits& limits, bool convertPlain, IndexedMesh& mesh,
                  MeshPiece* piece, std::string& reason);

// Room for what this many bytes of OBJ text usually hold, so that the arrays are not copied as
// they grow.
void ReserveForText(IndexedMesh& mesh, long long size);
