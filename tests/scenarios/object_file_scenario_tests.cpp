// Load Object and Save Object from the main menu, with the files a user would see afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/graph/graph.h"
#include "screenkit/popup_menu.h"
#include "support/files.h"
#include "support/menu_keys.h"
#include "support/menu_screen.h"
#include "support/menu_shots.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "support/scenario.h"
#include "support/unprivileged.h"

namespace {

// The names of the folder that are not shots, sorted.
std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names = NamesIn(dir);
  // remove_if moves the kept names forward without changing their order, so the result stays
  // sorted once erase cuts off the tail.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& name) {
                               return std::filesystem::path(name).extension() == ".png";
                             }),
              names.end());
  return names;
}

void PutFile(const std::string& dir, const std::string& name, const std::string& bytes,
             mode_t mode) {
  // The mode is set after the write, since a file of mode 0 or 0444 could not be opened for
  // writing by an ordinary user. chmod also gives exactly these bits, whatever the umask.
  WriteFileBytes(dir + "/" + name, bytes);
  chmod((dir + "/" + name).c_str(), mode);
}

const std::string Cube = ObjectFileBytes(SampleCube(100, 1));

}  // namespace

TEST(ObjectFiles, LoadedCubeSavedUnderAnotherNameIsTheSameFile) {
  // The first save makes a new file and the second goes over old.3do, which held only the text
  // "old". Both must come out byte for byte like the cube that was loaded.
  const std::string keys = Start + LoadEntry + "<shot list><Enter><shot before>" + SaveEntry +
                           "<shot box>copy.3do<Enter><shot after>" + SaveEntry + "old.3do<Enter>" +
                           QuitEntry;
  RunResult run = RunScenario({keys, "", {{"cube.3do", Cube}, {"old.3do", "old"}}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, QuitOutput());
  EXPECT_EQ(ReadFileBytes(run.Path("copy.3do")), Cube);
  EXPECT_EQ(ReadFileBytes(run.Path("old.3do")), Cube);  // replaced without a question
  // Compares the whole folder, so a temporary file left by either save would fail the test as
  // well.
  EXPECT_EQ(FilesIn(run.Dir), std::vector<std::string>({"copy.3do", "cube.3do", "old.3do"}));
  // The save dialog puts back the top of the screen: the menu looks as it did before.
  EXPECT_EQ(DifferingPixels(run.Shot("after"), run.Shot("before")), 0);
  EXPECT_EQ(HighlightedEntry(run.Shot("before"), MainMenuBox()), 1);
  const Picture box = run.Shot("box");
  EXPECT_EQ(PixelAt(box, 10, 10), 1);
  EXPECT_EQ(PixelAt(box, 12, 12), 7);
  const Picture list = run.Shot("list");
  const MenuGeometry files = FileListBox({"cube.3do", "old.3do"});
  EXPECT_EQ(PixelAt(list, files.Left, files.Bottom), 1);
  EXPECT_EQ(PixelAt(list, files.Right, files.Bottom), 1);
  // The area is the band between two and three line heights below the box's top, stopping 6 pixels
  // short at the right and bottom. An empty list has no colour 4 in its box, as
  // EmptyFileListGivesTheLoadNotice checks, so finding it here shows that a name was drawn.
  EXPECT_GT(CountColour(list,
                        {files.ItemX, files.Top + 2 * files.LineHeight, files.Right - 6,
                         files.Top + 3 * files.LineHeight - 6},
                        4),
            0);
}

TEST(ObjectFiles, FileListHoldsTheFirstTwentyNamesTheSearchReports) {
  Scenario scenario{
      Start + LoadEntry + "<shot list><Up><Enter>" + SaveEntry + "out.3do<Enter>" + QuitEntry,
      "",
      {},
      {}};
  std::vector<std::string> first20;
  for (int i = 25; i >= 1; --i) {  // made in reverse: the listing does not follow creation
    // Two digits with a leading zero make the order of the names that of the numbers, n02 before
    // n10. Each name takes 7 characters and the final NUL, well within 16.
    char name[16];
    std::snprintf(name, sizeof name, "n%02d.3do", i);
    // The number goes into the cube, so the bytes saved later tell which of the files was loaded.
    scenario.Files.push_back({name, ObjectFileBytes(SampleCube(10, i))});
    if (i <= 20) {
      // Counting down and inserting at the front leaves n01 to n20 in rising order; 25 to 21 are
      // skipped, as the list has no room for them.
      first20.insert(first20.begin(), name);
    }
  }
  RunResult run = RunScenario(scenario);
  ASSERT_EQ(run.Status, 0) << run.Err;
  // Up from the first entry wraps to the last listed, the 20th.
  EXPECT_EQ(ReadFileBytes(run.Path("out.3do")), ObjectFileBytes(SampleCube(10, 20)));
  const Picture list = run.Shot("list");
  // Twenty names fit the screen, the box's bottom frame included.
  const MenuGeometry box = FileListBox(first20);
  EXPECT_LE(box.Bottom, 479);
  EXPECT_EQ(PixelAt(list, box.Left, box.Top), 1);
  EXPECT_EQ(PixelAt(list, box.Right, box.Bottom), 1);
}

TEST(ObjectFiles, EmptyFileListGivesTheLoadNotice) {
  // Down and Enter are typed into a list without entries, which must end in a notice. The x only
  // dismisses it; the main menu tests show that an arrow key would also move the highlight, and
  // the keys that follow would then choose another entry.
  const std::string keys = Start + LoadEntry + "<shot list><Down><Enter><shot notice>x" +
                           SaveEntry + "<shot refused>x" + QuitEntry;
  // Both files hold a valid cube, but neither name contains ".3do": one ends in .3dx and the other
  // has no dot. The list goes by name, not by content.
  RunResult run = RunScenario({keys, "", {{"cube.3dx", Cube}, {"cube3do", Cube}}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Picture list = run.Shot("list");
  const MenuGeometry box = FileListBox({});
  EXPECT_EQ(PixelAt(list, box.Left, box.Bottom), 1);
  // With no names the box is left with a single line height below y = 70.
  EXPECT_EQ(box.Bottom, 70 + box.LineHeight);
  EXPECT_EQ(CountColour(list, {box.Left, box.Top, box.Right, box.Bottom}, 4), 0);
  EXPECT_TRUE(
      NoticeShows(run.Shot("notice"), "Sorry, Can't Load Object. (FileName does not exist.)"));
  // Nothing was loaded, so Save is still refused.
  EXPECT_TRUE(NoticeShows(run.Shot("refused"), "Try Loading or Creating an Object first."));
}

TEST(ObjectFiles, RefusedLoadsLeaveTheEarlierObject) {
  Object3D tooMany = SampleCube(10, 9);
  // Everything else in the record comes from a sample cube, so the count of 31 is what gets
  // big.3do refused.
  tooMany.PolygonCount = 31;
  const std::string dir = MakeSharedTempDir();
  PutFile(dir, "big.3do", ObjectFileBytes(tooMany), 0666);
  PutFile(dir, "cube.3do", Cube, 0666);
  // Mode 0 forbids reading the file but does not hide its name, which depends on the folder's
  // permissions, so it still takes a place in the list.
  PutFile(dir, "hidden.3do", ObjectFileBytes(SampleCube(10, 8)), 0);
  // The length is given because a string built from the bare literal would stop at the zero byte
  // and hold one byte instead of two.
  PutFile(dir, "short.3do", std::string("\x02\x00", 2), 0666);
  // The list reads big, cube, hidden, short. Entry 2 is loaded first, then entries 1, 3 and 4 are
  // each refused, and the save at the end shows which object is still held.
  const std::string keys = Start + LoadEntry + ChooseEntry(2) + LoadEntry + ChooseEntry(1) +
                           "<shot big>x" + LoadEntry + ChooseEntry(3) + "<shot hidden>x" +
                           LoadEntry + ChooseEntry(4) + "<shot short>x" + SaveEntry +
                           "out.3do<Enter>" + QuitEntry;
  // Run without privileges because permission bits do not stop the super-user, who could read
  // hidden.3do.
  RunResult run = RunScenarioUnprivileged({keys, dir, {}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(run.Path("out.3do")), Cube);
  const std::string notAnObject = "Sorry, Can't Load Object. (Not an object file.)";
  EXPECT_TRUE(NoticeShows(run.Shot("big"), notAnObject));
  EXPECT_TRUE(NoticeShows(run.Shot("short"), notAnObject));
  EXPECT_TRUE(NoticeShows(run.Shot("hidden"), "Sorry, Can't Load Object. (Permission denied.)"));
}

TEST(ObjectFiles, FailedSavesKeepTheProgramTheFilesAndTheObject) {
  const std::string dir = MakeSharedTempDir();
  PutFile(dir, "cube.3do", Cube, 0666);
  // Read-only inside a folder that can be written. Renaming a new file over it would succeed
  // there, so the refusal expected below has to come from the old file's own permission.
  PutFile(dir, "keep.3do", "keep", 0444);
  std::filesystem::create_directory(dir + "/locked");
  // Without write permission on the folder no file can be created in it, not even a temporary one.
  chmod((dir + "/locked").c_str(), 0555);
  std::filesystem::create_directory(dir + "/dir.3do");
  // Open to everyone, so that a save to this name fails because it is a folder and not for lack of
  // permission.
  chmod((dir + "/dir.3do").c_str(), 0777);
  // Five saves fail, each for its own reason, and the sixth to ok.3do must still write the cube.
  // With the folder dir.3do not listed, the names then are cube.3do, keep.3do and ok.3do, which
  // makes entry 3 the file just saved.
  const std::string keys = Start + LoadEntry + ChooseEntry(1) +               //
                           SaveEntry + "nodir/a.3do<Enter><shot missing>x" +  //
                           SaveEntry + "locked/a.3do<Enter><shot locked>x" +  //
                           SaveEntry + "<Enter><shot empty>x" +               //
                           SaveEntry + "keep.3do<Enter><shot keep>x" +        //
                           SaveEntry + "dir.3do<Enter><shot dir>x" +          //
                           SaveEntry + "ok.3do<Enter>" +                      //
                           LoadEntry + ChooseEntry(3) + SaveEntry + "ok2.3do<Enter>" + QuitEntry;
  RunResult run = RunScenarioUnprivileged({keys, dir, {}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, QuitOutput());
  const std::string headline = "Sorry, Can't Save Object. ";
  // The reasons in parentheses are the system's error texts with a full stop added, except for the
  // empty name, which has a text of the program's own.
  EXPECT_TRUE(NoticeShows(run.Shot("missing"), headline + "(No such file or directory.)"));
  EXPECT_TRUE(NoticeShows(run.Shot("locked"), headline + "(Permission denied.)"));
  EXPECT_TRUE(NoticeShows(run.Shot("empty"), headline + "(No file name given.)"));
  EXPECT_TRUE(NoticeShows(run.Shot("keep"), headline + "(Permission denied.)"));
  EXPECT_TRUE(NoticeShows(run.Shot("dir"), headline + "(Is a directory.)"));
  EXPECT_EQ(ReadFileBytes(run.Path("keep.3do")), "keep");
  EXPECT_EQ(ReadFileBytes(run.Path("ok.3do")), Cube);
  // Saved after loading ok.3do back, so the record has gone through a save, a load and another
  // save unchanged.
  EXPECT_EQ(ReadFileBytes(run.Path("ok2.3do")), Cube);
  // No temporary file anywhere, and nothing was written to the terminal but Quit's lines.
  EXPECT_EQ(FilesIn(run.Dir), std::vector<std::string>({"cube.3do", "dir.3do", "keep.3do", "locked",
                                                        "ok.3do", "ok2.3do"}));
  EXPECT_TRUE(FilesIn(run.Path("locked")).empty());
  // A save to the name of a folder must not put a file inside it instead.
  EXPECT_TRUE(FilesIn(run.Path("dir.3do")).empty());
}
