// Which way is up in a model, and the model turned so that it stands upright in the viewer, whose
// up is +Y. STL, 3MF and AMF (3D printing, CAD) are written Z-up; glTF, OBJ and most others
// Y-up; some formats (FBX) say theirs in the file.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"

enum class UpAxis { X, Y, Z, MinusX, MinusY, MinusZ };

// "x", "y", "z", "-x", "-y", "-z"; false for another word.
bool ParseUpAxis(const std::string& word, UpAxis& up);
const char* UpAxisName(UpAxis up);

// Turns the model (a rotation, exact: coordinates are only swapped and negated) so that up
// becomes +Y.
void TurnUpright(IndexedMesh& mesh, UpAxis up);
