#include "platform/picture/sharp_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SharpScale, PreScaleIsTheSmallestWholeFactorReachingThePicture) {
  struct Case {
    int Page, Picture, Want;
  } cases[] = {
      {480, 960, 2},                  // square pixels at 2x: no smoothing left to do
      {350, 960, 3},                  // 350 lines shown as tall as 480: 1050 rows shrunk to 960
      {350, 480, 2},  {640, 320, 1},  // a window smaller than the page
      {350, 1080, 4}, {640, 1440, 3}, {0, 100, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreScaleFactor(c.Page, c.Picture), c.Want) << c.Page << " in " << c.Picture;
  }
}

TEST(SharpScale, ExactMultipleShowsEveryLineWholeWithNoSeam) {
  struct Case {
    int Source, Output;
  } cases[] = {{480, 1440}, {640, 1920}, {640, 640}, {2, 4}};
  for (const Case& c : cases) {
    const SharpAxis axis = PlanSharpAxis(c.Source, c.Output);
    const int factor = c.Output / c.Source;
    for (int s = 0; s <= c.Source; ++s) {
      ASSERT_EQ(axis.Begin[static_cast<size_t>(s)], s * factor) << c.Source << "->" << c.Output;
    }
    for (int s = 0; s < c.Source; ++s) {
      ASSERT_EQ(axis.Seam[static_cast<size_t>(s)], -1) << c.Source << "->" << c.Output;
    }
  }
}

// The table against the pre-scale and a linear scale worked out in floating point: each output
// line shows the source line its centre falls in, and blends only where the centre lies between
// the last pre-scaled copy of one source line and the first of the next.
TEST(SharpScale, OnlyTheOutputLineAtASeamBlendsAndByItsDistance) {
  struct Case {
    int Source, Output;
  } cases[] = {{350, 960}, {350, 1440}, {350, 481}, {640, 667}, {480, 240}, {2, 3}};
  for (const Case& c : cases) {
    const SharpAxis axis = PlanSharpAxis(c.Source, c.Output);
    ASSERT_EQ(axis.Begin.size(), static_cast<size_t>(c.Source) + 1);
    ASSERT_EQ(axis.Begin.back(), c.Output);
    const int factor = PreScaleFactor(c.Source, c.Output);
    const double step = static_cast<double>(factor) * c.Source / c.Output;
    int seams = 0;
    for (int out = 0; out < c.Output; ++out) {
      const double at = (out + 0.5) * step - 0.5;
      const int line = static_cast<int>(std::floor(at));
      const int source = line / factor;
      ASSERT_GE(out, axis.Begin[static_cast<size_t>(source)]) << c.Source << "->" << out;
      ASSERT_LT(out, axis.Begin[static_cast<size_t>(source) + 1]) << c.Source << "->" << out;
      const double share = at - line;
      const bool seam = line % factor == factor - 1 && source + 1 < c.Source && share > 0.5 / 256;
      const bool planned = axis.Seam[static_cast<size_t>(source)] == out;
      ASSERT_EQ(planned, seam) << c.Source << "->" << c.Output << " line " << out;
      if (seam) {
        ++seams;
        EXPECT_EQ(out, axis.Begin[static_cast<size_t>(source) + 1] - 1);  // the last of its line
        EXPECT_NEAR(axis.Weight[static_cast<size_t>(source)], share * 256, 1.0);
      }
    }
    EXPECT_GT(seams, 0) << c.Source << "->" << c.Output;  // each case does blend somewhere
  }
}

}  // namespace
