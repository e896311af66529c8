// The painter's order of the polygons: DepthTable entries 1..PolygonCount hold every polygon
// number once, the polygon of largest mean Z (the farthest from the eye) first. Entry number
// i is DepthTable[i - 1]; entries above PolygonCount are neither read nor written.
#pragma once

#include <cstdint>

#include "model/object3d.h"
#include "model/real48.h"

struct DepthEntry {
  uint16_t PolyIndex = 0;  // 1..30, a polygon of TheObject
  Real48 Depth;            // its mean Z when the entry was last computed
};

extern DepthEntry DepthTable[MaxPolygons];
// True while the table holds the painter's order of the current coordinates; cleared by
// ResetDepthOrder and by ApplyCurrentMatrix.
extern bool DepthSorted;

// PolyIndex of entries 1..PolygonCount := 1, 2, 3, ...; no Depth touched; DepthSorted := false.
void ResetDepthOrder();
// When DepthSorted is false: ComputeDepths, SortDepths(1, PolygonCount) when there is a
// polygon, DepthSorted := true. Otherwise nothing.
void EnsureDepthOrder();

// The steps of EnsureDepthOrder.
// S := Z of point k + S over k = 1..PointCount, then S / PointCount. A polygon with no point
// has depth 0.
Real48 PolygonDepth(const Polygon& P);
// Entry i := (i, PolygonDepth of polygon i) for i = 1..PolygonCount.
void ComputeDepths();
// Entries Lo..Hi (1 <= Lo <= Hi <= 30) into decreasing Depth by partition exchange; equal
// depths end in the order these exact steps give, which decides what is painted over what.
void SortDepths(uint16_t Lo, uint16_t Hi);
