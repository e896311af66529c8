// The centroid about which the viewer turns and zooms the object.
#pragma once

#include "model/object3d.h"

// C := the mean of every stored point of polygons 1..PolygonCount of TheObject: a corner held
// by several polygons counts once for each. Sums run polygon by polygon, point by point, and
// are divided by the point count last. An object with no point at all gives (0, 0, 0).
void ObjectCentroid(Point3& C);
