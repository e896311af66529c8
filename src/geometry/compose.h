// Composition of transformations into CurrentMatrix. Each operation sets its own work matrix
// to the identity, sets the elements of its transformation and replaces CurrentMatrix by
// CurrentMatrix x work matrix, so that it acts after everything composed before it. All act
// about the origin and along the axes; none reads or changes TheObject.
#pragma once

#include <cstdint>

#include "model/real48.h"

// A point (X, Y, Z) moves to (X + Dx, Y + Dy, Z + Dz). The product is formed even for 0, 0, 0.
void ComposeTranslation(Real48 Dx, Real48 Dy, Real48 Dz);
// Angles in degrees, about the fixed X, then Y, then Z axis; a positive angle turns +Y toward
// +Z about X, +X toward +Z about Y, +X toward +Y about Z. An angle of exactly 0 leaves its axis
// out: no matrix is built and no product is formed.
void ComposeRotation(Real48 ThetaX, Real48 ThetaY, Real48 ThetaZ);
// Factors along X, Y and Z; a factor of exactly 0 leaves its axis at scale 1, a negative one
// mirrors it. The product is always formed.
void ComposeScaling(Real48 Sx, Real48 Sy, Real48 Sz);
// Axis 0 (X): Y += A*X, Z += B*X; 1 (Y): X += A*Y, Z += B*Y; 2 (Z): X += A*Z, Y += B*Z.
// Any other axis composes the identity.
void ComposeShear(int16_t Axis, Real48 A, Real48 B);
