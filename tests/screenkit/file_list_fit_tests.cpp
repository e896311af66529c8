// The File List at its fullest, as a user meets it: twenty names, the widest of them eight W's,
// each whole on the screen inside the box's frames, and the last one blue once Up has reached it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "screenkit/popup_menu.h"
#include "support/menu_keys.h"
#include "support/menu_screen.h"
#include "support/menu_shots.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "support/scenario.h"

namespace {

std::vector<std::string> TwentyNames() {
  std::vector<std::string> names;
  for (int i = 1; i <= 19; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "OBJ%02d.3DO", i);
    names.push_back(name);
  }
  names.push_back("WWWWWWWW.3DO");
  return names;
}

// The rows of entry i: from its own line down to the next entry's.
PixelRect EntryBand(const MenuGeometry& box, int i) {
  return {box.Left + 6, box.Top + i * box.LineHeight, box.Right - 6,
          box.Top + (i + 1) * box.LineHeight - 1};
}

TEST(FileListFit, TwentyLongNamesAndTheFrameAreAllOnTheScreen) {
  Scenario scenario{Start + LoadEntry + "<shot list><Up><shot up><Enter>" + QuitEntry, "", {}, {}};
  const std::vector<std::string> names = TwentyNames();
  for (const std::string& name : names) {
    scenario.Files.push_back({name, ObjectFileBytes(SampleCube(10, 1))});
  }
  const RunResult run = RunScenario(scenario);
  ASSERT_EQ(run.Status, 0) << run.Err;
  const MenuGeometry box = FileListBox(names);
  EXPECT_EQ(box.Bottom, 70 + 21 * box.LineHeight);
  ASSERT_LE(box.Bottom, 479);

  const Picture list = run.Shot("list");
  for (const PixelRect& corner :
       {PixelRect{box.Left, box.Bottom, box.Left, box.Bottom},
        PixelRect{box.Right, box.Bottom, box.Right, box.Bottom},
        PixelRect{box.Left + 5, box.Bottom - 5, box.Left + 5, box.Bottom - 5}}) {
    EXPECT_EQ(PixelAt(list, corner.X1, corner.Y1), 1)
        << "frame at " << corner.X1 << "," << corner.Y1;
  }
  // Each entry red (entry 1 once Up has moved on), inked within its own rows and the inner
  // frame, with a blank pixel between.
  const Picture up = run.Shot("up");
  const PixelRect inner = {box.Left + 7, box.Top + 7, box.Right - 7, box.Bottom - 7};
  for (int i = 1; i <= 20; ++i) {
    const Picture& shot = i == 1 ? up : list;
    const PixelRect band = EntryBand(box, i);
    const PixelRect ink = BoundingBox(shot, band, [&](uint32_t c) { return c == shot.Palette[4]; });
    ASSERT_GT(WidthOf(ink), 0) << "entry " << i;
    EXPECT_GE(ink.X1, inner.X1) << "entry " << i;
    EXPECT_LE(ink.X2, inner.X2) << "entry " << i;
    EXPECT_LE(ink.Y2, std::min(inner.Y2, band.Y2)) << "entry " << i;
  }
  // Up from entry 1 reaches entry 20, the widest, which turns wholly blue.
  const PixelRect last = EntryBand(box, 20);
  EXPECT_GT(CountColour(up, last, 1), 0);
  EXPECT_EQ(CountColour(up, last, 4), 0);
  EXPECT_GT(CountColour(up, EntryBand(box, 1), 4), 0);
}

}  // namespace
