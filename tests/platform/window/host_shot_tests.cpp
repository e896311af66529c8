/*
 * Takes shots into fresh temporary folders and compares the name handed back in path with what is
 * on disk. Numbering starts at 001 and passes over names in use; a failure shows in the result and
 * as a text in error.
 */
#include "platform/window/host_shot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/files.h"
#include "support/picture.h"
#include "support/temp_folder.h"

namespace {

TEST(HostShot, TakesTheNextFreeNameAndReplacesNothing) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/tessaloom_001.png", "mine");
  std::string path, error;
  ASSERT_TRUE(WriteHostShot(dir, path, error)) << error;
  EXPECT_EQ(path, dir + "/tessaloom_002.png");
  EXPECT_EQ(ReadFileBytes(dir + "/tessaloom_001.png"), "mine");
  Picture shot;
  ASSERT_TRUE(ReadPicture(path, shot));  // no mode open: the black text screen
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
  ASSERT_TRUE(WriteHostShot(dir, path, error)) << error;
  EXPECT_EQ(path, dir + "/tessaloom_003.png");
}

TEST(HostShot, NameHeldByALinkCountsAsTakenAndTheLinkStays) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/victim", "victim");
  // The link's target is relative and resolves to the file beside it, so writing through the link
  // would change that file's bytes.
  std::filesystem::create_symlink("victim", dir + "/tessaloom_001.png");
  std::string path, error;
  ASSERT_TRUE(WriteHostShot(dir, path, error)) << error;
  EXPECT_EQ(path, dir + "/tessaloom_002.png");
  EXPECT_EQ(ReadFileBytes(dir + "/victim"), "victim");
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/tessaloom_001.png"));
}

TEST(HostShot, MissingFolderIsAnError) {
  std::string path, error;
  // The temporary folder exists but no/such below it does not, so the shot has nowhere to go.
  EXPECT_FALSE(WriteHostShot(MakeTempDir() + "/no/such", path, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
