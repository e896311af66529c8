// Reading OFF text: an optional "OFF" header word, the counts of points, faces and (unused)
// edges, one point a line (x y z, anything after ignored), then one face a line (its number of
// corners n and n point numbers counted from 0, anything after ignored). '#' starts a comment.
#pragma once

#include <string>

#include "3dotool/mesh.h"

// Fills mesh with the faces in file order; false with a reason naming the line on error.
bool ReadOffMesh(const std::string& text, Mesh& mesh, std::string& reason);
