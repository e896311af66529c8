// Create Object through the whole program, seen in the saved object file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/real48.h"
#include "support/files.h"
#include "support/menu_keys.h"
#include "support/picture.h"
#include "support/scenario.h"
#include "support/status_lines.h"

namespace {

// Six faces in pairs: Z = 0 and 10, X = 0 and 10, Y = 0 and 10. The tests count polygons and
// points from 1, so polygon 6, point 4 is "0 10 10".
const std::vector<std::vector<std::string>> Cube = {
    {"0 0 0", "10 0 0", "10 10 0", "0 10 0"}, {"0 0 10", "10 0 10", "10 10 10", "0 10 10"},
    {"0 0 0", "0 10 0", "0 10 10", "0 0 10"}, {"10 0 0", "10 10 0", "10 10 10", "10 0 10"},
    {"0 0 0", "10 0 0", "10 0 10", "0 0 10"}, {"0 10 0", "10 10 0", "10 10 10", "0 10 10"}};

// Low byte first. The casts to uint8_t matter because a signed char of 0x80 or more would spread
// its sign over the upper bits.
uint16_t Count(const std::string& bytes, size_t offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) |
                               static_cast<uint8_t>(bytes[offset + 1]) << 8);
}
// The file is a 2-byte polygon count and 30 records of 200 bytes, 6002 in all. A record is a
// 2-byte point count and 11 points of 18 bytes.
size_t PointCountOffset(int polygon) {
  return 2 + 200 * static_cast<size_t>(polygon - 1);
}
// Polygon and point count from 1 but axis from 0, for X, Y, Z. The Z of polygon 2, point 1 is at 4
// + 200 + 0 + 12 = 216.
size_t CoordinateOffset(int polygon, int point, int axis) {
  return 4 + 200 * static_cast<size_t>(polygon - 1) + 18 * static_cast<size_t>(point - 1) +
         6 * static_cast<size_t>(axis);
}
// Encodes the expected number with the model's own conversion, so that coordinates are compared as
// raw bytes.
std::string Real48Bytes(int value) {
  uint8_t bytes[6];
  Real48ToBytes(Real48FromInt(value), bytes);
  return std::string(reinterpret_cast<const char*>(bytes), 6);
}

// Quit is appended so that a script which reaches the main menu ends with status 0; a dialog left
// waiting for input would use up those keys and show as another status.
RunResult RunAndQuit(const std::string& keys) {
  RunResult run = RunScenario({Start + keys + QuitEntry, "", {}, {}});
  EXPECT_EQ(run.Status, 0) << run.Err;
  return run;
}

TEST(CreateObjectScenario, ACubeTypedInSavesAsItsRecord) {
  RunResult run = RunAndQuit(CreateKeys(Cube) + SaveKeys("cube.3do"));
  const std::string bytes = ReadFileBytes(run.Path("cube.3do"));
  // Must hold before the reads below: indexing or substr beyond the end of a short file would be
  // undefined or throw.
  ASSERT_EQ(bytes.size(), 6002u);
  EXPECT_EQ(Count(bytes, 0), 6);
  for (int polygon = 1; polygon <= 6; ++polygon) {
    EXPECT_EQ(Count(bytes, PointCountOffset(polygon)), 4) << polygon;
  }
  EXPECT_EQ(bytes.substr(CoordinateOffset(1, 2, 0), 6), Real48Bytes(10));
  EXPECT_EQ(bytes.substr(CoordinateOffset(2, 1, 2), 6), Real48Bytes(10));
  EXPECT_EQ(bytes.substr(CoordinateOffset(6, 4, 1), 6), Real48Bytes(10));
  EXPECT_EQ(bytes.substr(CoordinateOffset(6, 4, 0), 6), Real48Bytes(0));
  // Points 5 to 11 of each face and polygons 7 to 30: the zeros of start-up.
  for (int polygon = 1; polygon <= 6; ++polygon) {
    const size_t from = CoordinateOffset(polygon, 5, 0);
    EXPECT_EQ(bytes.substr(from, 7 * 18), std::string(7 * 18, '\0')) << polygon;
  }
  // Record 7 starts at 2 + 6 * 200 = 1202, which leaves 4800 bytes, the 24 unused records.
  EXPECT_EQ(bytes.substr(PointCountOffset(7)), std::string(6002 - PointCountOffset(7), '\0'));
}

TEST(CreateObjectScenario, ASmallerCreationKeepsWhatLiesAboveItsCounts) {
  // Both creations happen in one run, so the second one writes over the object that the first left
  // in memory.
  RunResult run = RunAndQuit(CreateKeys(Cube) + CreateKeys({{"1 2 3", "4 5 6"}, {"7 8 9"}}) +
                             SaveKeys("two.3do"));
  const std::string bytes = ReadFileBytes(run.Path("two.3do"));
  ASSERT_EQ(bytes.size(), 6002u);
  EXPECT_EQ(Count(bytes, 0), 2);
  EXPECT_EQ(Count(bytes, PointCountOffset(1)), 2);
  EXPECT_EQ(Count(bytes, PointCountOffset(2)), 1);
  EXPECT_EQ(bytes.substr(CoordinateOffset(1, 2, 2), 6), Real48Bytes(6));
  EXPECT_EQ(bytes.substr(CoordinateOffset(2, 1, 0), 6), Real48Bytes(7));
  // The cube's corners above the new counts, and its faces 3 to 6, are still there.
  EXPECT_EQ(bytes.substr(CoordinateOffset(1, 3, 0), 6), Real48Bytes(10));
  // The second polygon now has one point, yet its former corner "10 0 10" still follows it.
  EXPECT_EQ(bytes.substr(CoordinateOffset(2, 2, 0), 6), Real48Bytes(10));
  for (int polygon = 3; polygon <= 6; ++polygon) {
    EXPECT_EQ(Count(bytes, PointCountOffset(polygon)), 4) << polygon;
  }
  EXPECT_EQ(bytes.substr(CoordinateOffset(6, 4, 1), 6), Real48Bytes(10));
}

TEST(CreateObjectScenario, CountsAboveTheLimitsAreCutToThem) {
  // 31 polygons: the first with 12 points typed as 11, the other 29 with none.
  std::string keys = CreateEntry + Typed("31") + Typed("12");
  // X is the point's number, so the last point can be recognised. If a twelfth point were asked
  // for, it would swallow the zeros typed next as its coordinates and upset all that follows.
  for (int point = 1; point <= 11; ++point) {
    keys += Typed(std::to_string(point)) + Typed("0") + Typed("5");
  }
  for (int polygon = 2; polygon <= 30; ++polygon) {
    keys += Typed("0");
  }
  RunResult run = RunAndQuit(keys + SaveKeys("cut.3do"));
  const std::string bytes = ReadFileBytes(run.Path("cut.3do"));
  ASSERT_EQ(bytes.size(), 6002u);
  EXPECT_EQ(Count(bytes, 0), 30);
  EXPECT_EQ(Count(bytes, PointCountOffset(1)), 11);
  EXPECT_EQ(bytes.substr(CoordinateOffset(1, 11, 0), 6), Real48Bytes(11));
  EXPECT_EQ(Count(bytes, PointCountOffset(30)), 0);
}

// A creation of 0 polygons leaves ObjectLoaded as it was. With no object before it, Status is
// refused with the notice; after a cube it still opens, on an object with no point (centroid
// depth 0.00) and the cube's projection depth.
TEST(CreateObjectScenario, ZeroPolygonsLeaveObjectLoadedAsItWas) {
  RunResult fresh = RunAndQuit(CreateEntry + Typed("0") + StatusEntry + "<shot notice><Esc>");
  const Picture notice = fresh.Shot("notice");
  EXPECT_EQ(PixelAt(notice, 250, 5), 1) << "the notice's blue box";
  EXPECT_EQ(PixelAt(notice, 500, 20), 14) << "its yellow frame";

  // The shot of the cube's status comes first, as the reference for what the empty creation may
  // change: 5.00 is the mean of its Z values 0 and 10.
  RunResult after = RunAndQuit(CreateKeys(Cube) + StatusShotKeys("cube") + CreateEntry +
                               Typed("0") + StatusShotKeys("empty"));
  EXPECT_EQ(StatusLinesDiffering(after.Shot("cube"), "  2.50", "  5.00"), 0);
  EXPECT_EQ(StatusLinesDiffering(after.Shot("empty"), "  2.50", "  0.00"), 0);
}

}  // namespace
