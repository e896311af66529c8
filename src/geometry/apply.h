// Applying CurrentMatrix to the object.
#pragma once

// Sets DepthSorted false, then replaces every point (X, Y, Z) of polygons 1..PolygonCount of
// TheObject by the X, Y, Z of (X, Y, Z, 1) x CurrentMatrix; W is dropped, nothing is divided
// by it. CurrentMatrix is left as it is.
void ApplyCurrentMatrix();
