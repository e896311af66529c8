/*
 * Checks loading through real files in a temporary folder. A test puts a file there, LoadFirst
 * feeds the keys that pick it, runs the dialog on a menu screen and keeps the pixels, and the test
 * then examines the global object, its depth and its loaded flag. Reset gives those globals known
 * values, so a refused file can be shown to leave them alone. FileExists and the load by name are
 * also called directly.
 */
#include "app/load_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/object_file_load.h"
#include "geometry/depth_order.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/pc/keyboard.h"
#include "support/key_feed.h"
#include "support/pixels.h"
#include "support/sample_objects.h"
#include "support/temp_folder.h"

namespace {

class LoadObject : public InTempFolder {
 protected:
  void SetUp() override {
    InTempFolder::SetUp();
    Reset();
  }
  void Reset() {
    InitDefaults();
    TheObject = Object3D{};
    // A negative depth that no object loaded here produces, so a depth left untouched can be told
    // from a computed one.
    ProjectionDepth = Real48FromInt(-7);
  }
  // Loads the only object file of the folder (or the first of several).
  void LoadFirst(const char* moreKeys = "") {
    // The feed must be in place before the dialog asks for a key. Enter takes the list's first
    // entry, and moreKeys answers the notice when one is expected.
    KeyFeed keys(std::string("<Enter>") + moreKeys);
    MenuScreen screen;
    LoadObjectDialog();
    Screen = ScreenPixels();
    EXPECT_TRUE(keys.UsedUp());
  }
  // The notice is recognised by two pixels: colour 14 at its corner and colour 1 just inside.
  static bool NoticeShown(const std::vector<uint8_t>& screen) {
    return PixelAt(screen, 0, 0) == 14 && PixelAt(screen, 5, 5) == 1;
  }
  bool NoticeShown() const { return NoticeShown(Screen); }

  std::vector<uint8_t> Screen;
};

bool SameBytes(const Object3D& a, const Object3D& b) {
  return ObjectFileBytes(a) == ObjectFileBytes(b);
}

}  // namespace

TEST_F(LoadObject, CubeFillsTheObjectAndPreparesItForViewing) {
  Put("cube.3do", ObjectFileBytes(SampleCube(100)));
  // Stale values on purpose: the load has to renumber the table from 1 and drop the sorted mark.
  DepthTable[0].PolyIndex = 5;
  DepthSorted = true;
  LoadFirst();
  EXPECT_TRUE(SameBytes(TheObject, SampleCube(100)));
  EXPECT_TRUE(ObjectLoaded);
  EXPECT_EQ(Real48ToDouble(ProjectionDepth), 75.0);  // the centroid's Z is 150
  EXPECT_FALSE(DepthSorted);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(DepthTable[i].PolyIndex, i + 1);
  }
  EXPECT_FALSE(NoticeShown());
}

TEST_F(LoadObject, FlatObjectAtDepthHundredGetsFifty) {
  Object3D flat = SampleCube(100);
  flat.PolygonCount = 1;  // the first face lies at Z = 100
  Put("flat.3do", ObjectFileBytes(flat));
  LoadFirst();
  EXPECT_EQ(Real48ToDouble(ProjectionDepth), 50.0);
}

TEST_F(LoadObject, LongerFileLoadsItsFirstRecord) {
  // The 500 extra bytes follow a whole record and must not affect the load.
  Put("long.3do", ObjectFileBytes(SampleCube(10)) + std::string(500, '\x7f'));
  LoadFirst();
  EXPECT_TRUE(SameBytes(TheObject, SampleCube(10)));
  EXPECT_TRUE(ObjectLoaded);
}

TEST_F(LoadObject, UnusedPolygonsMayHoldAnything) {
  Object3D cube = SampleCube(10);
  // Far above the limit of 11 points, yet accepted, because index 29 lies beyond the cube's six
  // polygons.
  cube.Polygons[29].PointCount = 65535;
  Put("cube.3do", ObjectFileBytes(cube));
  LoadFirst();
  EXPECT_TRUE(ObjectLoaded);
  EXPECT_EQ(TheObject.Polygons[29].PointCount, 65535);
}

TEST_F(LoadObject, RefusedFilesChangeNothing) {
  Object3D tooMany = SampleCube(10);
  tooMany.PolygonCount = 31;
  Object3D tooManyPoints = SampleCube(10);
  // Index 5 is the cube's last face, so it is within the count, and 12 points is one over the
  // limit.
  tooManyPoints.Polygons[5].PointCount = 12;
  // The first two files are too short: 6001 bytes is one less than a record of 2 + 30 * (2 + 11 *
  // 3 * 6) = 6002.
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {{"short.3do", std::string("\x02\x00", 2)},
               {"almost.3do", ObjectFileBytes(SampleCube(10)).substr(0, 6001)},
               {"many.3do", ObjectFileBytes(tooMany)},
               {"points.3do", ObjectFileBytes(tooManyPoints)},
               {"folder.3do", ""}};
  for (const auto& c : cases) {
    Reset();
    // With nothing to list, Enter yields an empty name, which ends in the same notice.
    if (std::strcmp(c.Name, "folder.3do") == 0) {
      ASSERT_EQ(mkdir(c.Name, 0755), 0);  // not an ordinary file: not even listed
    } else {
      Put(c.Name, c.Bytes);
    }
    // Unlike the cubes of size 10 in the files, so an overwrite by a refused file would show.
    TheObject = SampleCube(500);
    LoadFirst("x");
    EXPECT_TRUE(NoticeShown()) << c.Name;
    EXPECT_TRUE(SameBytes(TheObject, SampleCube(500))) << c.Name;
    EXPECT_FALSE(ObjectLoaded) << c.Name;
    EXPECT_EQ(Real48ToDouble(ProjectionDepth), -7.0) << c.Name;
    // LoadFirst takes the first entry, so this file must be gone before the next case.
    std::filesystem::remove_all(c.Name);
  }
}

TEST_F(LoadObject, NoticeNamesWhyAndStaysOnTheScreen) {
  Put("short.3do", "abc");
  LoadFirst("x");
  // "Sorry, Can't Load Object. (Not an object file.)": 47 characters of 8 pixels from x = 10.
  EXPECT_GT(CountColour(Screen, {10, 10, 10 + 47 * 8 - 1, 17}, 14), 100);
  // The text ends at x = 10 + 376 - 1 = 385, so colour 14 may not appear from 386 on.
  EXPECT_EQ(CountColour(Screen, {10 + 47 * 8, 10, 498, 17}, 14), 0);
  EXPECT_GT(CountColour(Screen, {10, 20, 10 + 26 * 8 - 1, 27}, 14), 60);
}

TEST_F(LoadObject, ExtendedKeyLeavesItsScanCodeForTheMenu) {
  KeyFeed keys("<Enter><Up>");
  MenuScreen screen;
  LoadObjectDialog();  // nothing to list: the empty name, the notice, one read
  // Up arrives as 0 and then 72. The notice took the 0.
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_FALSE(ObjectLoaded);
}

TEST_F(LoadObject, FileExistsForOrdinaryFilesThatCanBeRead) {
  Put("plain.3do", "x");
  Put("locked.3do", "x");
  ASSERT_EQ(chmod("locked.3do", 0444), 0);
  Put("hidden.3do", "x");
  ASSERT_EQ(chmod("hidden.3do", 0), 0);
  ASSERT_EQ(mkdir("dir.3do", 0755), 0);
  ASSERT_EQ(mkfifo("pipe.3do", 0644), 0);  // opening it must not wait for a writer
  const bool privileged = geteuid() == 0;  // the super-user reads any file
  const struct {
    const char* Name;
    bool Exists;
    const char* Reason;
  } cases[] = {{"plain.3do", true, ""},
               {"locked.3do", true, ""},
               {"hidden.3do", privileged, privileged ? "" : "Permission denied."},
               {"", false, "FileName does not exist."},
               {"missing.3do", false, "No such file or directory."},
               {"dir.3do", false, "Is a directory."},
               {"pipe.3do", false, "Not an ordinary file."}};
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(FileExists(c.Name, reason), c.Exists) << c.Name;
    if (!c.Exists) {
      EXPECT_EQ(reason, c.Reason) << c.Name;
    }
  }
  EXPECT_EQ(std::string(ObjectFilePattern), "*.3do*");
  // Six characters and the closing zero, counted by sizeof because the pattern is an array.
  EXPECT_EQ(sizeof ObjectFilePattern, 7u);
}

TEST_F(LoadObject, ReadOnlyFileLoadsAndANamedFileLoadsWithoutTheList) {
  Put("locked.3do", ObjectFileBytes(SampleCube(100)));
  ASSERT_EQ(chmod("locked.3do", 0444), 0);
  LoadFirst();
  EXPECT_TRUE(ObjectLoaded);
  EXPECT_FALSE(NoticeShown());
  // Clears the loaded flag, so the next check cannot pass on the first load's result.
  Reset();
  // One key serves two calls: the successful load reads none, and the notice for the missing file
  // takes it.
  KeyFeed keys("x");
  MenuScreen screen;
  LoadObjectOrShowNotice("locked.3do");
  EXPECT_TRUE(ObjectLoaded);
  EXPECT_TRUE(SameBytes(TheObject, SampleCube(100)));
  LoadObjectOrShowNotice("missing.3do");  // the notice, one key, and the object as it was
  EXPECT_TRUE(NoticeShown(ScreenPixels()));
  EXPECT_TRUE(keys.UsedUp());
  EXPECT_TRUE(SameBytes(TheObject, SampleCube(100)));
}
