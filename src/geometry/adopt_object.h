// Making an object the program's, as creating or loading one does.
#pragma once

#include "model/object3d.h"

// TheObject := Object (TheObject itself may be given, as the creation dialog builds it in
// place), ObjectLoaded := true, ResetDepthOrder, and ProjectionDepth := the centroid's Z / 2.
// Touches nothing else.
void AdoptObject(const Object3D& Object);
