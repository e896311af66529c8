/*
 * Checks which byte strings load as an object record and what a refusal reports. Records come from
 * encoding an Object3D, then are lengthened, cut short or given counts over the limits. Accepted
 * objects are compared by encoding them again, which covers the whole record and not just the
 * parts in use.
 */
#include "model/load_rule.h"

#include <gtest/gtest.h>

#include "model/object_codec.h"

namespace {

std::vector<uint8_t> Bytes(const Object3D& object) {
  std::vector<uint8_t> bytes(ObjectFileSize);
  EncodeObject(object, bytes.data());
  return bytes;
}

// Three polygons in use, the second of 11 points; polygon 4, past the count, holds 65535.
Object3D Sample() {
  Object3D object;
  object.PolygonCount = 3;
  object.Polygons[1].PointCount = 11;
  object.Polygons[1].Points[10].Z = Real48FromInt(-9);
  object.Polygons[3].PointCount = 65535;
  return object;
}

TEST(LoadRule, WholeRecordsWithinTheLimitsAreTakenAsStored) {
  std::vector<uint8_t> longer = Bytes(Sample());
  // Bytes past the record are ignored: 300 bytes of 0xFF after the 6002 change nothing.
  longer.insert(longer.end(), 300, 0xFF);
  for (const std::vector<uint8_t>& bytes : {Bytes(Sample()), longer}) {
    const ObjectFileLoad load = ObjectFromFileBytes(bytes);
    ASSERT_TRUE(load.Accepted) << bytes.size();
    // The 65535 in polygon 4 must come back too: a point count past the polygon count neither
    // refuses the record nor gets reset.
    EXPECT_EQ(Bytes(load.Object), Bytes(Sample()));
    EXPECT_EQ(load.Reason, "");
  }
  // Both limits are inclusive: 30 polygons, with 11 points in the last.
  Object3D full;
  full.PolygonCount = 30;
  full.Polygons[29].PointCount = 11;
  EXPECT_TRUE(ObjectFromFileBytes(Bytes(full)).Accepted);
}

TEST(LoadRule, ShortFilesAndCountsOverTheLimitsAreRefused) {
  Object3D tooMany = Sample();
  tooMany.PolygonCount = 31;
  Object3D unsignedCount = Sample();
  // Read as a signed 16-bit number this would be -1 and pass a plain upper limit.
  unsignedCount.PolygonCount = 65535;
  Object3D tooManyPoints = Sample();
  // Index 2 is reported as polygon 3, since the messages count from 1.
  tooManyPoints.Polygons[2].PointCount = 12;
  const std::vector<uint8_t> whole = Bytes(Sample());
  const struct {
    std::vector<uint8_t> Bytes;
    const char* Detail;
  } cases[] = {
      {{}, "It has only 0 bytes, fewer than the 6002 of an object record."},
      {{0x02, 0x00}, "It has only 2 bytes, fewer than the 6002 of an object record."},
      {std::vector<uint8_t>(whole.begin(), whole.end() - 1),
       "It has only 6001 bytes, fewer than the 6002 of an object record."},
      {Bytes(tooMany), "Its polygon count is 31, over the limit of 30."},
      {Bytes(unsignedCount), "Its polygon count is 65535, over the limit of 30."},
      {Bytes(tooManyPoints), "Polygon 3 has a point count of 12, over the limit of 11."},
  };
  for (const auto& c : cases) {
    const ObjectFileLoad load = ObjectFromFileBytes(c.Bytes);
    EXPECT_FALSE(load.Accepted) << c.Detail;
    EXPECT_EQ(load.Reason, "Not an object file.");
    EXPECT_EQ(load.Detail, c.Detail);
  }
}

}  // namespace
