// A cube of six 4-point faces as TheObject, the object most viewer tests look at.
#pragma once

#include <string>

#include "model/object3d.h"
#include "support/sample_objects.h"  // ObjectFileBytes

struct CubeSpec {
  long CenterX = 0;
  long CenterY = 0;
  long CenterZ = 200;
  long Half = 50;  // half the side
};

// The cube's record: faces front (Z-), back (Z+), left (X-), right (X+), bottom (Y-), top (Y+),
// every face's points in order round its edge; polygons 7 to 30 left zero.
Object3D MakeCube(const CubeSpec& spec);
// Puts an object in place as a load does: TheObject, ObjectLoaded, ResetDepthOrder and
// ProjectionDepth half the centroid's Z.
void LoadFixture(const Object3D& object);
