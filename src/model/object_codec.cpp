/*
 * Converts between an object in memory and its fixed-size file record, placing each field at a
 * computed offset so that struct padding and host byte order do not matter. Both directions walk
 * the same layout and must change together. Counts pass through unchecked, while the loops run to
 * the array limits.
 */
#include "model/object_codec.h"

namespace {

constexpr int PointBytes = 18;
// This is 2 + 11 x 18 = 200 bytes; with the leading polygon count, 2 + 30 x 200 = 6002, the value
// of ObjectFileSize.
constexpr int PolygonBytes = 2 + MaxPoints * PointBytes;

void PutCount(uint8_t* at, uint16_t count) {
  at[0] = static_cast<uint8_t>(count & 0xFF);
  at[1] = static_cast<uint8_t>(count >> 8);
}

uint16_t GetCount(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

}  // namespace

void EncodeObject(const Object3D& object, uint8_t out[ObjectFileSize]) {
  PutCount(out, object.PolygonCount);
  for (int i = 0; i < MaxPolygons; ++i) {
    uint8_t* polygon = out + 2 + PolygonBytes * i;
    PutCount(polygon, object.Polygons[i].PointCount);
    for (int j = 0; j < MaxPoints; ++j) {
      uint8_t* point = polygon + 2 + PointBytes * j;
      const Point3& p = object.Polygons[i].Points[j];
      Real48ToBytes(p.X, point);
      Real48ToBytes(p.Y, point + 6);
      Real48ToBytes(p.Z, point + 12);
    }
  }
}

void DecodeObject(const uint8_t in[ObjectFileSize], Object3D& object) {
  object.PolygonCount = GetCount(in);
  for (int i = 0; i < MaxPolygons; ++i) {
    const uint8_t* polygon = in + 2 + PolygonBytes * i;
    object.Polygons[i].PointCount = GetCount(polygon);
    for (int j = 0; j < MaxPoints; ++j) {
      const uint8_t* point = polygon + 2 + PointBytes * j;
      Point3& p = object.Polygons[i].Points[j];
      p.X = Real48FromBytes(point);
      p.Y = Real48FromBytes(point + 6);
      p.Z = Real48FromBytes(point + 12);
    }
  }
}
