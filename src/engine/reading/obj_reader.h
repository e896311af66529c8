// Reading Wavefront OBJ text: "v x y z" lines are the points (a weight or a colour after them is
// ignored) and "f" lines the faces, each corner written as v, v/vt, v//vn or v/vt/vn with v
// counted from 1, or from the end of the points read so far when negative. Every other line is
// ignored; '#' starts a comment. The text is read a line at a time, never whole.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/byte_stream.h"
#include "engine/reading/model_start.h"

// Fills mesh with the points and faces in file order; false with a reason naming the line on
// error, or as soon as the face after limits.MostFaces is read.
bool ReadObjMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason);

// Whether the start's first word is one of OBJ's keywords, whatever bytes follow: a file that
// begins as an OBJ is this reader's to read, or to refuse; unless a line of it is plainly one of
// another format that starts its lines with letters (NFF), which the model library reads.
bool LooksLikeObj(const ModelStart& start);
