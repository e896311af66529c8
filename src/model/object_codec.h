// The object file's byte form: one Object3D, 6002 bytes, no header and no gaps.
//   offset 0                          PolygonCount, 16-bit little-endian
//   2 + 200*(i-1)                     Polygons[i].PointCount, i = 1..30
//   4 + 200*(i-1) + 18*(j-1) + 6*c    Polygons[i].Points[j] coordinate c (X, Y, Z), 6 bytes each
// Every polygon and point is written as held, those beyond the counts included, so decoding
// and encoding again gives the same bytes.
#pragma once

#include <cstdint>

#include "model/object3d.h"

void EncodeObject(const Object3D& object, uint8_t out[ObjectFileSize]);
void DecodeObject(const uint8_t in[ObjectFileSize], Object3D& object);
