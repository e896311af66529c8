// How much a simplification looks like the model: its views, and the outline they show.
#include <gtest/gtest.h>

#include "engine/reduction/face_visibility.h"
#include "engine/reduction/model_views.h"
#include "support/model_fixtures.h"

namespace {

TEST(ModelViews, TheSameLooksTheSameAndSomethingElseDoesNot) {
  const ModelViews views = ViewsOf(CubeMesh());
  ASSERT_EQ(views.Seen.size(), 14u);
  EXPECT_EQ(LookDifference(views, CubeMesh()), 0);
  EXPECT_EQ(OutlineDifference(views, CubeMesh()), 0);
  // Far off, along none of the directions: nothing of it where the cube is.
  EXPECT_EQ(LookDifference(views, CubeMesh(1, 10, 20, 0)), 1);
  EXPECT_EQ(OutlineDifference(views, CubeMesh(1, 10, 20, 0)), 1);
  // A smaller cube inside: part of the outline missing, the rest seen deeper.
  const double look = LookDifference(views, CubeMesh(0.5));
  const double outline = OutlineDifference(views, CubeMesh(0.5));
  EXPECT_GT(outline, 0.5);
  EXPECT_LT(outline, 0.9);
  EXPECT_GT(look, outline);
  EXPECT_LT(look, 1);
}

// A box within a box shows nothing of itself from outside.
TEST(ModelViews, FacesInsideOthersAreNotSeen) {
  const std::vector<bool> seen = FacesSeenFromOutside(Joined(CubeMesh(2), CubeMesh(0.5)));
  ASSERT_EQ(seen.size(), 24u);
  for (size_t f = 0; f < 24; ++f) {
    EXPECT_EQ(seen[f], f < 12) << f;
  }
}

}  // namespace
