/*
 * Checks the 6002-byte object record in both directions. It holds a two-byte polygon count and
 * then 30 polygons of 200 bytes, each a two-byte point count and 11 points of three 6-byte reals.
 * Offsets are written out as numbers instead of being taken from the codec, so a change of layout
 * fails here. Counts and unused parts must pass through as they stand, because the codec applies
 * no limits.
 */
#include "model/object_codec.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

#include "model/real48_test_util.h"

namespace {

// A cube of side 2 with a corner at the origin, stored as six faces of four points.
Object3D Cube() {
  const int faces[6][4][3] = {
      {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}},
      {{0, 0, 0}, {0, 2, 0}, {0, 2, 2}, {0, 0, 2}}, {{2, 0, 0}, {2, 2, 0}, {2, 2, 2}, {2, 0, 2}},
      {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, {{0, 2, 0}, {2, 2, 0}, {2, 2, 2}, {0, 2, 2}},
  };
  Object3D cube;
  cube.PolygonCount = 6;
  for (int i = 0; i < 6; ++i) {
    cube.Polygons[i].PointCount = 4;
    for (int j = 0; j < 4; ++j) {
      Point3& p = cube.Polygons[i].Points[j];
      p.X = Real48FromInt(faces[i][j][0]);
      p.Y = Real48FromInt(faces[i][j][1]);
      p.Z = Real48FromInt(faces[i][j][2]);
    }
  }
  return cube;
}

std::string HexAt(const std::vector<uint8_t>& bytes, int offset) {
  return HexOf(Real48FromBytes(&bytes[static_cast<std::size_t>(offset)]));
}

TEST(ObjectCodec, CubeCountsAndCoordinatesSitAtTheirOffsets) {
  // Filled with 0xEE so that a byte the encoder skips fails the zero checks below.
  std::vector<uint8_t> bytes(ObjectFileSize, 0xEE);
  EncodeObject(Cube(), bytes.data());
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(bytes[1], 0);
  // Polygon i, counted from 0, starts at 2 + 200 * i with its point count; its first coordinate
  // follows two bytes later.
  for (int offset : {2, 202, 402, 602, 802, 1002}) {
    EXPECT_EQ(bytes[offset], 4) << offset;
    EXPECT_EQ(bytes[offset + 1], 0) << offset;
  }
  EXPECT_EQ(bytes[1202], 0);  // polygon 7 unused: held as zero
  // Polygon 2, point 3 is (2, 2, 2): X at 4 + 200 + 36, Y six bytes on, Z twelve.
  EXPECT_EQ(HexAt(bytes, 240), "82 00 00 00 00 00");
  EXPECT_EQ(HexAt(bytes, 246), "82 00 00 00 00 00");
  EXPECT_EQ(HexAt(bytes, 252), "82 00 00 00 00 00");
  // Polygon 1, point 2 is (2, 0, 0).
  EXPECT_EQ(HexAt(bytes, 22), "82 00 00 00 00 00");
  EXPECT_EQ(HexAt(bytes, 28), "00 00 00 00 00 00");
  // Nothing is left unwritten: points 5 to 11 and polygons 7 to 30 are zeros, to the last byte.
  for (int offset = 1202; offset < ObjectFileSize; ++offset) {
    ASSERT_EQ(bytes[offset], 0) << offset;
  }
  // Point 5 of polygon 1 starts at 76, just past the four points in use.
  EXPECT_EQ(bytes[4 + 18 * 4], 0);
}

TEST(ObjectCodec, UnusedPolygonsAndPointsAreWrittenAsHeld) {
  Object3D object;
  object.PolygonCount = 1;
  object.Polygons[0].PointCount = 3;
  object.Polygons[29].Points[10].Z = Real48FromText("-17");  // beyond both counts
  object.Polygons[0].Points[3].X = Real48FromText("4.5");
  std::vector<uint8_t> bytes(ObjectFileSize);
  EncodeObject(object, bytes.data());
  // 5996 = 2 + 200 * 29 + 2 + 18 * 10 + 12, the last six bytes of the record.
  EXPECT_EQ(HexAt(bytes, 5996), "85 00 00 00 00 88");
  EXPECT_EQ(HexAt(bytes, 4 + 18 * 3), "83 00 00 00 00 10");
}

TEST(ObjectCodec, RandomRecordsRoundTripUnchanged) {
  // The fixed seed makes a failure repeatable. Random bytes give counts far over the limits and
  // reals with a zero exponent byte but other bits set; tidying either would break the byte
  // comparison.
  std::mt19937 random(6002);
  for (int n = 0; n < 20; ++n) {
    std::vector<uint8_t> in(ObjectFileSize);
    for (uint8_t& b : in) {
      b = static_cast<uint8_t>(random());
    }
    if (n == 0) {
      // One run has the highest count, which a signed 16-bit field would show as -1.
      in[0] = in[1] = 0xFF;
    }
    Object3D object;
    DecodeObject(in.data(), object);
    std::vector<uint8_t> out(ObjectFileSize);
    EncodeObject(object, out.data());
    ASSERT_EQ(in, out);
    if (n == 0) {
      EXPECT_EQ(object.PolygonCount, 65535);  // unsigned, taken as stored
    }
  }
}

TEST(ObjectCodec, CountsAreLittleEndianAndUnsigned) {
  std::vector<uint8_t> in(ObjectFileSize, 0);
  in[0] = 0x34;
  in[1] = 0x12;
  in[202] = 0xFF;
  in[203] = 0xFF;
  Object3D object;
  DecodeObject(in.data(), object);
  EXPECT_EQ(object.PolygonCount, 0x1234);
  EXPECT_EQ(object.Polygons[1].PointCount, 65535);
}

TEST(ObjectCodec, AFreshObjectIsAllZeroBytes) {
  std::vector<uint8_t> bytes(ObjectFileSize, 0xEE);
  EncodeObject(Object3D{}, bytes.data());
  EXPECT_EQ(bytes, std::vector<uint8_t>(ObjectFileSize, 0));
}

}  // namespace
