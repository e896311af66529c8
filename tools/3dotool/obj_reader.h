// Reading Wavefront OBJ text: "v x y z" lines are the points and "f" lines the faces, each
// corner written as v, v/vt, v//vn or v/vt/vn with v counted from 1, or from the end of the
// points read so far when negative. Every other line is ignored.
#pragma once

#include <string>

#include "3dotool/mesh.h"

// Fills mesh with the faces in file order; false with a reason naming the line on error.
bool ReadObjMesh(const std::string& text, Mesh& mesh, std::string& reason);
