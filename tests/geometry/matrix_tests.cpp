/*
 * Checks the matrix product, the transform of a row vector by a matrix, and the identity matrix.
 * FromRows turns rows of doubles into 6-byte reals, and whole matrices are compared byte for byte,
 * so a result equal in value but stored differently fails. Two properties beyond plain correctness
 * are held here: the output may be the same object as an input, and sums round in one fixed order.
 */
#include "geometry/matrix.h"

#include <gtest/gtest.h>

#include "geometry_test_util.h"

namespace {

// R goes through std::to_string, which prints six decimals, so an entry that needs more would
// arrive rounded.
Matrix4 FromRows(const double rows[4][4]) {
  Matrix4 m;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      m.M[i][j] = R(rows[i][j]);
    }
  }
  return m;
}

const double RowsA[4][4] = {{1, 2, 0, 0}, {0, 1, 3, 0}, {-1, 0, 1, 0}, {3, 4, 5, 1}};
const double RowsB[4][4] = {{2, 0, 0, 0}, {1, 1, 0, 0}, {0, 0.5, 1, 0}, {0, 0, -2, 1}};
// A x B worked out by hand.
const double RowsAB[4][4] = {{4, 2, 0, 0}, {1, 2.5, 3, 0}, {-2, 0.5, 1, 0}, {10, 6.5, 3, 1}};

TEST(Matrix, ProductOfTwoMatrices) {
  Matrix4 c;
  MultiplyMatrices(FromRows(RowsA), FromRows(RowsB), c);
  EXPECT_TRUE(SameBytes(c, FromRows(RowsAB)));
  MultiplyMatrices(IdentityMatrix, FromRows(RowsB), c);
  EXPECT_TRUE(SameBytes(c, FromRows(RowsB)));
}

TEST(Matrix, ProductMayBeWrittenIntoEitherInput) {
  Matrix4 expected;
  MultiplyMatrices(FromRows(RowsA), FromRows(RowsB), expected);
  Matrix4 a = FromRows(RowsA);
  // Row 0 of the left factor is needed for all four entries of row 0 of the product, so storing
  // each entry into a as soon as it is computed would spoil those that follow.
  MultiplyMatrices(a, FromRows(RowsB), a);
  EXPECT_TRUE(SameBytes(a, expected));
  Matrix4 b = FromRows(RowsB);
  MultiplyMatrices(FromRows(RowsA), b, b);
  EXPECT_TRUE(SameBytes(b, expected));
}

// Each element and each component is summed left to right, rounding after every step: with
// terms 2^40, 1, -2^40, 1 the first sum 2^40 + 1 is a tie that rounds to 2^40, so the result
// is 1, where any other grouping gives 0 or 2.
TEST(Matrix, SumsRunInTheirFixedOrder) {
  const double big = 1099511627776.0;  // 2^40
  const double rowsA[4][4] = {{big, 1, -big, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  const double ones[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}};
  Matrix4 c;
  MultiplyMatrices(FromRows(rowsA), FromRows(ones), c);
  EXPECT_EQ(Real48ToDouble(c.M[0][0]), 1.0);

  // Only column 0 is set, the one that yields X, so X sums the same terms as above: 2^40, 1,
  // -2^40, 1. The point is also its own output here.
  Matrix4 column;
  for (int r = 0; r < 4; ++r) {
    column.M[r][0] = Real48FromInt(1);
  }
  HomPoint p = {R(big), R(1), R(-big), R(1)};
  TransformPoint(column, p, p);
  EXPECT_EQ(Real48ToDouble(p.X), 1.0);
}

TEST(Matrix, PointTimesMatrix) {
  HomPoint p = {R(1), R(2), R(3), R(1)};
  HomPoint q;
  TransformPoint(FromRows(RowsA), p, q);
  // (1, 2, 3, 1) x A = (1 - 3 + 3, 2 + 2 + 4, 6 + 3 + 5, 1).
  EXPECT_EQ(Real48ToDouble(q.X), 1.0);
  EXPECT_EQ(Real48ToDouble(q.Y), 8.0);
  EXPECT_EQ(Real48ToDouble(q.Z), 14.0);
  EXPECT_EQ(Real48ToDouble(q.W), 1.0);
}

TEST(Matrix, IdentityIsOneOnTheDiagonal) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(Real48ToDouble(IdentityMatrix.M[i][j]), i == j ? 1.0 : 0.0);
    }
  }
}

}  // namespace
