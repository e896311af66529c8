// 3dotool render --as-shown: the viewer's first frame as the window shows it, the picture that
// Ctrl+F5 writes; a plain render stays at the page's own size.
#include <gtest/gtest.h>

#include "platform/picture/shown_picture.h"
#include "support/face_on_cube.h"
#include "support/picture.h"
#include "support/tool_run.h"

namespace {

TEST(ToolRender, AsShownIsThePageInTheWindowsProportions) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/cube.3do", FaceOnCubeFile());
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{}, {"--fill", "--colors", "15,4,1"}}) {
    std::vector<std::string> plain = {"render", "cube.3do", "page.png"};
    std::vector<std::string> shown = {"render", "cube.3do", "shown.png", "--as-shown"};
    plain.insert(plain.end(), options.begin(), options.end());
    shown.insert(shown.end(), options.begin(), options.end());
    ASSERT_EQ(RunTool(dir, plain).Status, 0);
    const RunResult run = RunTool(dir, shown);
    ASSERT_EQ(run.Status, 0) << run.Err;
    Picture page, picture;
    ASSERT_TRUE(ReadPicture(dir + "/page.png", page));
    ASSERT_TRUE(ReadPicture(dir + "/shown.png", picture));
    EXPECT_EQ(page.Width, 640);
    EXPECT_EQ(page.Height, 350);
    ASSERT_EQ(picture.Width, 640);
    ASSERT_EQ(picture.Height, 480);
    EXPECT_EQ(picture.PngColourType, 2);

    // Exactly the page as the window converts it.
    ScreenFrame frame;
    frame.Graphics = true;
    frame.Width = page.Width;
    frame.Height = page.Height;
    frame.Pixels = page.Indexes.data();
    frame.BkColor = options.empty() ? 0 : 1;
    const ShownPicture want = ScreenAsShown(frame);
    for (size_t i = 0; i < want.Pixels.size(); ++i) {
      ASSERT_EQ(picture.Colours[i], want.Pixels[i] & 0xFFFFFFu) << i;
    }

    // Square on the page, as wide and 480/350 as tall as shown: the window's proportions.
    const PixelRect onPage = CubeBox(page, 350);
    const PixelRect asShown = CubeBox(picture, 480);
    EXPECT_EQ(WidthOf(onPage), HeightOf(onPage));
    EXPECT_GT(WidthOf(onPage), 120);
    EXPECT_EQ(WidthOf(asShown), WidthOf(onPage));
    EXPECT_NEAR(HeightOf(asShown), HeightOf(onPage) * 480.0 / 350, 1.0);
  }
}

}  // namespace
