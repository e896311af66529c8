// Object files for the tests of loading and saving.
#pragma once

#include <string>

#include "model/object3d.h"

// A cube of side 100, six faces of four points, its Z from z to z + 100; the X of every point
// is shifted by tag, so that cubes of different tags have different bytes.
Object3D SampleCube(double z, int tag = 0);
// The object's 6002 bytes, as an object file holds them.
std::string ObjectFileBytes(const Object3D& object);
