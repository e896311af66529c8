// The regions of a surface: as many as asked for while faces last, every face of a part with a
// region in one, and parts apart given regions of their own, the largest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/reduction/planar_regions.h"
#include "support/model_fixtures.h"

namespace {

TEST(PlanarRegions, ABoxTakesTheRegionsAskedForEachFaceInOne) {
  const IndexedMesh cube = CubeMesh();
  for (size_t count : {1u, 3u, 6u, 12u}) {
    const SurfaceRegions found = DivideIntoRegions(cube, std::vector<bool>(12, true), count, 0.05);
    ASSERT_EQ(found.Regions.size(), count);
    ASSERT_EQ(found.RegionOf.size(), 12u);
    EXPECT_EQ(std::set<uint32_t>(found.RegionOf.begin(), found.RegionOf.end()).size(), count);
    EXPECT_EQ(std::count(found.RegionOf.begin(), found.RegionOf.end(), NoRegion), 0) << count;
  }
  // A region of one triangle: its normal the side's, its centre the triangle's.
  const SurfaceRegions each = DivideIntoRegions(cube, std::vector<bool>(12, true), 12, 0.05);
  for (size_t f = 0; f < 12; ++f) {
    const Region& region = each.Regions[each.RegionOf[f]];
    EXPECT_NEAR(
        std::fabs(region.Normal.X) + std::fabs(region.Normal.Y) + std::fabs(region.Normal.Z), 1,
        1e-9)
        << f;
    EXPECT_NEAR(
        std::fabs(region.Centre.X) + std::fabs(region.Centre.Y) + std::fabs(region.Centre.Z),
        1 + 2.0 / 3, 1e-9)
        << f;
  }
}

// A small box beside a large one: the large takes the first region, and the small one is left
// out until there are regions enough; no region reaches across the two.
TEST(PlanarRegions, PartsApartHaveRegionsOfTheirOwnTheLargestFirst) {
  const IndexedMesh boxes = Joined(CubeMesh(0.5, 5, 0, 0), CubeMesh(2));
  const std::vector<bool> seen(24, true);
  const SurfaceRegions one = DivideIntoRegions(boxes, seen, 1, 0.05);
  for (size_t f = 0; f < 24; ++f) {
    EXPECT_EQ(one.RegionOf[f], f < 12 ? NoRegion : 0u) << f;
  }
  const SurfaceRegions many = DivideIntoRegions(boxes, seen, 12, 0.05);
  std::set<uint32_t> small(many.RegionOf.begin(), many.RegionOf.begin() + 12);
  std::set<uint32_t> large(many.RegionOf.begin() + 12, many.RegionOf.end());
  EXPECT_EQ(small.count(NoRegion), 0u);
  EXPECT_EQ(large.count(NoRegion), 0u);
  for (uint32_t region : small) {
    EXPECT_EQ(large.count(region), 0u) << region;
  }
}

}  // namespace
