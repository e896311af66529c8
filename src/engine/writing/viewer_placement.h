// Where the editor's viewer shows an object, worked out with the system's own geometry.
#pragma once

#include "model/object3d.h"

// The centroid the editor takes of the object (every stored point counted).
Point3 CentroidOf(const Object3D& object);

// The ProjectionDepth a load of the object gives: the centroid's Z divided by 2.
Real48 LoadedProjectionDepth(const Object3D& object);

// Moves and scales the object, as the Transform menu would, so that the viewer shows it whole
// and centred in both projections at the depth a load gives: the centroid goes onto the Z axis
// in front of the eye, the object reaches at most 120 units above or below it (clear of the
// banner at parallel scale 1) and 300 to either side, and the centroid lies four times the
// object's largest half-extent away, so that no point comes nearer than three quarters of that
// and the perspective view shows it at between a half and two thirds of the parallel size.
void FitForViewer(Object3D& object);
