#include "platform/picture/picture_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFit, LargestCentredFourByThreeRectangle) {
  struct Case {
    int OutW, OutH;
    PictureRect Want;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}},      // a whole multiple: the picture fills it
      {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
      {1000, 500, {166, 0, 667, 500}},     // 666.67 rounds to 667
      {800, 1000, {0, 200, 800, 600}},     // tall: bars above and below
      {641, 481, {0, 0, 641, 481}},        // 640.9 rounds to 641, never past the output
      {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const PictureRect r = FitPicture(c.OutW, c.OutH);
    EXPECT_EQ(r.X, c.Want.X) << c.OutW << "x" << c.OutH;
    EXPECT_EQ(r.Y, c.Want.Y) << c.OutW << "x" << c.OutH;
    EXPECT_EQ(r.Width, c.Want.Width) << c.OutW << "x" << c.OutH;
    EXPECT_EQ(r.Height, c.Want.Height) << c.OutW << "x" << c.OutH;
  }
}

TEST(PictureFit, DefaultScaleFitsTheUsableAreaWithItsTitleBar) {
  EXPECT_EQ(DefaultWindowScale(1920, 1080), 2);
  EXPECT_EQ(DefaultWindowScale(1920, 1040), 2);  // a panel takes 40 lines
  EXPECT_EQ(DefaultWindowScale(2560, 1440), 2);  // 1440 lines leave no room for a title bar
  EXPECT_EQ(DefaultWindowScale(3840, 2110), 4);
  EXPECT_EQ(DefaultWindowScale(1366, 768), 1);
  EXPECT_EQ(DefaultWindowScale(600, 400), 1);  // never below 1
}

}  // namespace
