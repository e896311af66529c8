/*
 * Runs the save dialog in this process over a striped screen and checks both what reaches the
 * folder and what is left on the screen. The fixture loads a sample cube into the program state,
 * and its Save keeps a picture from before the dialog and one from after the run. A good save must
 * leave the two alike, while a failed one must leave the old file, the object and the stripes
 * beside the notice as they were.
 */
#include "app/save_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "knobs/write_knobs.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/files/read_file_start.h"
#include "platform/graph/graph.h"
#include "platform/pc/heap.h"
#include "support/files.h"
#include "support/in_process.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "support/temp_folder.h"

namespace {

class SaveObject : public InTempFolder {
 protected:
  void SetUp() override {
    InTempFolder::SetUp();
    TheObject = SampleCube(100, 3);
    ObjectLoaded = true;
  }
  void TearDown() override {
    // The write failure setting outlives a test in this process, so it is put back to -1, no
    // failure, even when a test stops early.
    SetWriteFailureAfter(-1);
    InTempFolder::TearDown();
  }
  // Runs the dialog on the keys over a screen of stripes; keeps the screen before and after.
  void Save(const std::string& keys) {
    const InProcessRun run = RunOnMenuScreen(
        [this] {
          for (int y = 0; y <= GetMaxY(); y += 2) {
            // Even rows get colours 2 to 14. Row 12 gets 12 % 13 + 2 = 14, the notice's own
            // colour, so a stripe left showing in the notice's first line would be counted.
            SetColor(y % 13 + 2);
            Line(0, y, GetMaxX(), y);
          }
          // Taken inside the run, after the stripes and just before the dialog, so that a
          // difference in After comes from the dialog alone.
          Before = ScreenPicture();
          SaveObjectDialog();
        },
        keys);
    After = run.Screen;
    EXPECT_EQ(run.HeapKept, 0);
  }
  Picture Before;
  Picture After;
};

}  // namespace

TEST_F(SaveObject, WritesTheRecordAndPutsBackTheTopOfTheScreen) {
  Put("old.3do", "old bytes");
  Save("old.3do<Enter>");
  EXPECT_EQ(ReadFileBytes("old.3do"), ObjectFileBytes(SampleCube(100, 3)));
  EXPECT_EQ(DifferingPixels(After, Before), 0);
  // The folder lists the saved file alone, so the save left no helper file behind.
  EXPECT_EQ(Names(), std::vector<std::string>({"old.3do"}));
}

TEST_F(SaveObject, NameIsUsedExactlyAsTyped) {
  Save("Cube<Enter>");
  EXPECT_EQ(ReadFileBytes("Cube"), ObjectFileBytes(SampleCube(100, 3)));
}

TEST_F(SaveObject, FailuresKeepTheOldFileAndTheObjectAndTellWhy) {
  // The x after Enter is the key that the failure notice waits for. The folder "none" is not
  // created, and only the third case sets a write failure.
  const struct {
    const char* Keys;
    long FailAfter;
    const char* Reason;
  } cases[] = {{"<Enter>x", -1, "(No file name given.)"},
               {"none/a.3do<Enter>x", -1, "(No such file or directory.)"},
               {"old.3do<Enter>x", 3000, "(No space left on device.)"},
               {"dir<Enter>x", -1, "(Is a directory.)"}};
  Put("old.3do", "old bytes");
  ASSERT_EQ(mkdir("dir", 0755), 0);
  for (const auto& c : cases) {
    SetWriteFailureAfter(c.FailAfter);
    Save(c.Keys);
    SetWriteFailureAfter(-1);
    EXPECT_EQ(ReadFileBytes("old.3do"), "old bytes") << c.Keys;
    EXPECT_EQ(Names(), std::vector<std::string>({"dir", "old.3do"})) << c.Keys;
    EXPECT_TRUE(ObjectLoaded);
    EXPECT_EQ(ObjectFileBytes(TheObject), ObjectFileBytes(SampleCube(100, 3)));
    // The notice over the restored screen: "Sorry, Can't Save Object." and the reason on the
    // line from (10, 10), "Press any key to continue." below, and the stripes right of it.
    const int width = 8 * static_cast<int>(std::string("Sorry, Can't Save Object. ").size() +
                                           std::string(c.Reason).size());
    // Row 0 was striped in colour 2, so 14 in this corner comes from the notice.
    EXPECT_EQ(PixelAt(After, 0, 0), 14) << c.Keys;
    EXPECT_GT(CountColour(After, {10 + width - 8 * 5, 10, 10 + width - 1, 17}, 14), 0) << c.Keys;
    EXPECT_EQ(CountColour(After, {10 + width, 10, 498, 17}, 14), 0) << c.Keys;
    EXPECT_GT(CountColour(After, {10, 20, 10 + 26 * 8 - 1, 27}, 14), 60);
    for (int x = 501; x < 640; ++x) {
      for (int y = 0; y <= 60; ++y) {
        ASSERT_EQ(PixelAt(After, x, y), PixelAt(Before, x, y)) << c.Keys << x << "," << y;
      }
    }
  }
}
