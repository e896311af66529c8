// Writing meshes as OBJ or OFF text, each distinct point once, in the order first used.
#pragma once

#include <string>

#include "3dotool/mesh.h"

// heading goes into a comment at the top. Faces without points are left out (neither format
// can hold them).
std::string WriteObjText(const Mesh& mesh, const std::string& heading);
std::string WriteOffText(const Mesh& mesh, const std::string& heading);
