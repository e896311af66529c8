// Objects for the tests, and their object files.
#pragma once

#include <string>

#include "model/object3d.h"

struct CubeSpec {
  long CenterX = 0;
  long CenterY = 0;
  long CenterZ = 200;
  long Half = 50;  // half the side
};

// The cube's record: faces front (Z-), back (Z+), left (X-), right (X+), bottom (Y-), top (Y+),
// every face's points in order round its edge; polygons 7 to 30 left zero.
Object3D MakeCube(const CubeSpec& spec);
// A cube of side 100 from (tag, 0, z) to (tag + 100, 100, z + 100): cubes of different tags have
// different bytes.
Object3D SampleCube(long z, int tag = 0);

// The object's 6002 bytes, as an object file holds them.
std::string ObjectFileBytes(const Object3D& object);
// The object in an object file; fails the test when the file is not 6002 bytes.
Object3D ReadObject(const std::string& path);
