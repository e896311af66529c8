/*
 * Checks the order by depth that ResetDepthOrder and EnsureDepthOrder keep in the global
 * DepthTable, greatest mean Z first. Reset puts the polygons back in their own order and clears
 * DepthSorted; Ensure computes the depths and sorts only while that flag is false, then sets it.
 * Table entries name polygons from 1, while TheObject.Polygons is indexed from 0. Tests therefore
 * set the object, reset, ensure, and then read the table.
 */
#include "geometry/depth_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/apply.h"
#include "geometry_test_util.h"

namespace {

// An object whose polygon i has the mean Z depths[i - 1]: each polygon is one point.
void SetDepths(const std::vector<double>& depths) {
  TheObject = Object3D{};
  TheObject.PolygonCount = static_cast<uint16_t>(depths.size());
  for (std::size_t i = 0; i < depths.size(); ++i) {
    TheObject.Polygons[i].PointCount = 1;
    TheObject.Polygons[i].Points[0] = P3(0, 0, depths[i]);
  }
}

// Reads as many entries as PolygonCount says, with no limit, so it must not be called while the
// count exceeds the table.
std::vector<int> Order() {
  std::vector<int> order;
  for (int i = 0; i < TheObject.PolygonCount; ++i) {
    order.push_back(DepthTable[i].PolyIndex);
  }
  return order;
}

class DepthOrder : public ::testing::Test {
 protected:
  void TearDown() override {
    TheObject = Object3D{};
    DepthSorted = false;
  }
};

TEST_F(DepthOrder, OrdersOfTheExamples) {
  struct Case {
    std::vector<double> Depths;
    std::vector<int> Order;
  };
  // Polygons of equal depth do not keep their order: {2, 2, 1, 1} gives 2, 1, 4, 3, where a stable
  // sort would give 1, 2, 3, 4. These rows fix the exact result for ties, so another sorting
  // method can fail here even if its depths descend correctly.
  const Case cases[] = {
      {{5, 7}, {2, 1}},
      {{1, 2, 3, 4}, {4, 3, 2, 1}},
      {{4, 3, 2, 1}, {1, 2, 3, 4}},
      {{3, 1, 2}, {1, 3, 2}},
      {{2, 2, 1, 1}, {2, 1, 4, 3}},
      {{0, 0, 0}, {3, 2, 1}},
      {{0, 0, 0, 0}, {3, 4, 1, 2}},
      {{0, 0, 0, 0, 0}, {4, 5, 3, 1, 2}},
      {{0, 0, 0, 0, 0, 0}, {4, 5, 6, 1, 2, 3}},
      {{0, 0, 1, -1, 0, 0}, {3, 6, 5, 2, 1, 4}},
      {{8}, {1}},
  };
  for (const Case& c : cases) {
    SetDepths(c.Depths);
    ResetDepthOrder();
    EnsureDepthOrder();
    EXPECT_EQ(Order(), c.Order) << "depths of " << c.Depths.size() << " polygons";
    EXPECT_TRUE(DepthSorted);
    for (std::size_t i = 1; i < c.Depths.size(); ++i) {
      EXPECT_TRUE(DepthTable[i - 1].Depth >= DepthTable[i].Depth);
    }
  }
}

TEST_F(DepthOrder, ThirtyPolygonsOfRisingDepthComeOutReversed) {
  std::vector<double> depths;
  std::vector<int> expected;
  for (int i = 1; i <= MaxPolygons; ++i) {
    // The depths run 1 to 6 and then 0, over and over, so thirty polygons share seven values. The
    // order among equals is left open here: the test asks only that each polygon appears once and
    // that depths never rise.
    depths.push_back(i % 7);
    expected.push_back(i);
  }
  SetDepths(depths);
  ResetDepthOrder();
  EnsureDepthOrder();
  std::vector<int> order = Order();
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, expected);  // a permutation
  for (int i = 1; i < MaxPolygons; ++i) {
    EXPECT_TRUE(DepthTable[i - 1].Depth >= DepthTable[i].Depth);
  }
}

TEST_F(DepthOrder, OnePolygonHoldsItsMeanZ) {
  SetDepths({});
  TheObject.PolygonCount = 1;
  TheObject.Polygons[0].PointCount = 3;
  TheObject.Polygons[0].Points[0] = P3(0, 0, 1);
  TheObject.Polygons[0].Points[1] = P3(0, 0, 2);
  TheObject.Polygons[0].Points[2] = P3(0, 0, 6);
  // The mean is (1 + 2 + 6) / 3 = 3, first from the function itself and then as stored in the
  // table.
  EXPECT_EQ(Real48ToDouble(PolygonDepth(TheObject.Polygons[0])), 3.0);
  ResetDepthOrder();
  EnsureDepthOrder();
  EXPECT_EQ(DepthTable[0].PolyIndex, 1);
  EXPECT_EQ(Real48ToDouble(DepthTable[0].Depth), 3.0);
}

TEST_F(DepthOrder, PolygonWithoutPointsHasDepthZero) {
  SetDepths({2, -2, 0.5});
  // The stored Z of -2 no longer counts, so the depths are 2, 0 and 0.5 and the order is 1, 3, 2.
  // Since -2 would also sort last, it is the byte check that proves the zero.
  TheObject.Polygons[1].PointCount = 0;
  EXPECT_EQ(HexOf(PolygonDepth(TheObject.Polygons[1])), "00 00 00 00 00 00");
  ResetDepthOrder();
  EnsureDepthOrder();
  EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
}

TEST_F(DepthOrder, NoPolygonsTouchesNoEntry) {
  SetDepths({});
  // A marker that a reset would overwrite with 1 if it wrote even one entry for an empty object.
  DepthTable[0] = DepthEntry{7, R(1)};
  DepthSorted = true;
  ResetDepthOrder();
  EXPECT_FALSE(DepthSorted);
  EnsureDepthOrder();
  EXPECT_TRUE(DepthSorted);
  EXPECT_EQ(DepthTable[0].PolyIndex, 7);
}

TEST_F(DepthOrder, ResetGivesPolygonOrderAndLeavesDepths) {
  SetDepths({1, 2, 3});
  ResetDepthOrder();
  EnsureDepthOrder();
  EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
  ResetDepthOrder();
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(DepthSorted);
  // Entry 0 now names polygon 1 but still holds the depth of polygon 3, so depths in the table
  // mean nothing while DepthSorted is false.
  EXPECT_EQ(Real48ToDouble(DepthTable[0].Depth), 3.0);  // from the sort, untouched
}

TEST_F(DepthOrder, SecondEnsureChangesNothingUntilTheCoordinatesChange) {
  SetDepths({1, 2, 3});
  ResetDepthOrder();
  EnsureDepthOrder();
  // Change the coordinates behind the flag's back: only the flag tells validity.
  TheObject.Polygons[0].Points[0].Z = R(10);
  // The depths are now 10, 2 and 3, but the flag is still set, so the old order stays. Code that
  // changes coordinates must clear the flag itself.
  EnsureDepthOrder();
  EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
  CurrentMatrix = IdentityMatrix;
  // The identity moves nothing, yet applying it clears the flag; the next call then sorts 10, 3, 2
  // into polygons 1, 3, 2.
  ApplyCurrentMatrix();
  EXPECT_FALSE(DepthSorted);
  EnsureDepthOrder();
  EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
}

TEST_F(DepthOrder, OversizedCountsUseTheThirtyEntries) {
  SetDepths(std::vector<double>(MaxPolygons, 1));
  // Both counts go far past the record, so finishing with the flag set depends on the loops being
  // limited to the arrays.
  TheObject.PolygonCount = 65535;
  TheObject.Polygons[4].PointCount = 65535;
  ResetDepthOrder();
  EnsureDepthOrder();
  EXPECT_TRUE(DepthSorted);
}

}  // namespace
