#include "geometry/compose.h"

#include <gtest/gtest.h>

#include "geometry_test_util.h"

namespace {

constexpr double Near = 1e-9;

void ExpectPoint(const Point3& p, double x, double y, double z, double tolerance = 0) {
  EXPECT_NEAR(Real48ToDouble(p.X), x, tolerance);
  EXPECT_NEAR(Real48ToDouble(p.Y), y, tolerance);
  EXPECT_NEAR(Real48ToDouble(p.Z), z, tolerance);
}

class Compose : public ::testing::Test {
 protected:
  void SetUp() override { CurrentMatrix = IdentityMatrix; }
  void TearDown() override { CurrentMatrix = IdentityMatrix; }
};

TEST_F(Compose, RotationsAboutEachAxis) {
  struct Case {
    double ThetaX, ThetaY, ThetaZ;
    double From[3], To[3];
  };
  const Case cases[] = {
      {90, 0, 0, {0, 1, 0}, {0, 0, 1}},    // +Y toward +Z about X
      {0, 90, 0, {1, 0, 0}, {0, 0, 1}},    // +X toward +Z about Y
      {0, 0, 90, {1, 0, 0}, {0, 1, 0}},    // +X toward +Y about Z
      {90, 90, 0, {0, 1, 0}, {-1, 0, 0}},  // X first: to (0, 0, 1), then about Y
      {0, 90, 90, {1, 0, 0}, {0, 0, 1}},   // Z last: (0, 0, 1) stays on the Z axis
      {-90, 0, 0, {0, 1, 0}, {0, 0, -1}}, {180, 0, 0, {0, 1, 2}, {0, -1, -2}},
      {0, 0, 360, {3, 4, 5}, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    CurrentMatrix = IdentityMatrix;
    ComposeRotation(R(c.ThetaX), R(c.ThetaY), R(c.ThetaZ));
    ExpectPoint(Moved(c.From[0], c.From[1], c.From[2]), c.To[0], c.To[1], c.To[2], Near);
  }
}

// A quarter turn about X holds exactly the rounded cosine and sine of the rounded angle.
TEST_F(Compose, RotationElementsAreTheSixByteSineAndCosine) {
  ComposeRotation(R(90), Real48{}, Real48{});
  const Real48 t = R(90) * Real48FromText("0.017453292519945762");
  EXPECT_EQ(HexOf(t), "81 22 A2 DA 0F 49");
  EXPECT_EQ(HexOf(CurrentMatrix.M[1][1]), HexOf(Real48Cos(t)));
  EXPECT_EQ(HexOf(CurrentMatrix.M[1][2]), "81 00 00 00 00 00");
  EXPECT_EQ(HexOf(CurrentMatrix.M[2][1]), "81 00 00 00 00 80");
  EXPECT_EQ(HexOf(CurrentMatrix.M[2][2]), HexOf(Real48Cos(t)));
}

TEST_F(Compose, ZeroAnglesFormNoProduct) {
  // A stray-bit zero in CurrentMatrix would be cleaned by any product; it must survive.
  CurrentMatrix.M[0][1] = R48Hex("00 12 34 56 78 9A");
  CurrentMatrix.M[3][0] = R(1.1);
  const Matrix4 before = CurrentMatrix;
  RotationMatrix.M[0][3] = R(7);
  const Matrix4 workBefore = RotationMatrix;
  ComposeRotation(Real48{}, R48Hex("00 00 00 00 00 80"), Real48{});
  EXPECT_TRUE(SameBytes(CurrentMatrix, before));
  EXPECT_TRUE(SameBytes(RotationMatrix, workBefore));
}

TEST_F(Compose, EachAxisStartsFromTheIdentity) {
  ComposeRotation(R(30), R(40), Real48{});
  // The work matrix now holds the Y rotation alone: nothing of the X rotation carried over.
  EXPECT_EQ(Real48ToDouble(RotationMatrix.M[1][1]), 1.0);
  EXPECT_EQ(Real48ToDouble(RotationMatrix.M[1][2]), 0.0);
  EXPECT_EQ(Real48ToDouble(RotationMatrix.M[2][1]), 0.0);
  EXPECT_NEAR(Real48ToDouble(RotationMatrix.M[0][2]), 0.6427876097, Near);  // sin 40
  EXPECT_NEAR(Real48ToDouble(RotationMatrix.M[2][0]), -0.6427876097, Near);
}

TEST_F(Compose, TranslationAndScalingActInTheOrderComposed) {
  ComposeTranslation(R(1), Real48{}, Real48{});
  ComposeScaling(R(2), R(2), R(2));
  ExpectPoint(Moved(1, 0, 0), 4, 0, 0);
  CurrentMatrix = IdentityMatrix;
  ComposeScaling(R(2), R(2), R(2));
  ComposeTranslation(R(1), Real48{}, Real48{});
  ExpectPoint(Moved(1, 0, 0), 3, 0, 0);
  CurrentMatrix = IdentityMatrix;
  ComposeTranslation(R(10), R(-2), R(0.5));
  ExpectPoint(Moved(1, 2, 3), 11, 0, 3.5);
}

TEST_F(Compose, TranslationByZeroStillFormsTheProduct) {
  CurrentMatrix.M[0][1] = R48Hex("00 12 34 56 78 9A");
  ComposeTranslation(Real48{}, Real48{}, Real48{});
  EXPECT_EQ(HexOf(CurrentMatrix.M[0][1]), "00 00 00 00 00 00");
  EXPECT_TRUE(SameBytes(CurrentMatrix, IdentityMatrix));
}

TEST_F(Compose, ScalingWithZeroFactorsKeepsThoseAxes) {
  struct Case {
    double Sx, Sy, Sz;
    double To[3];  // where (1, 2, 3) goes
  };
  const Case cases[] = {
      {0, 2, 0, {1, 4, 3}},
      {0, 0, 0, {1, 2, 3}},
      {-1, 1, 1, {-1, 2, 3}},
      {0.5, 0, 3, {0.5, 2, 9}},
  };
  for (const Case& c : cases) {
    CurrentMatrix = IdentityMatrix;
    ComposeScaling(R(c.Sx), R(c.Sy), R(c.Sz));
    ExpectPoint(Moved(1, 2, 3), c.To[0], c.To[1], c.To[2]);
  }
  CurrentMatrix = IdentityMatrix;
  ComposeScaling(Real48{}, Real48{}, Real48{});
  EXPECT_TRUE(SameBytes(CurrentMatrix, IdentityMatrix));
}

TEST_F(Compose, ShearsDrivenByEachAxis) {
  struct Case {
    int16_t Axis;
    double A, B;
    double From[3], To[3];
  };
  const Case cases[] = {
      {0, 1, 0, {1, 0, 0}, {1, 1, 0}},                                    // Y' = Y + A X
      {0, 1, 0, {0, 1, 0}, {0, 1, 0}},  {0, 2, 3, {1, 1, 1}, {1, 3, 4}},  // Z' = Z + B X
      {1, 2, 3, {1, 1, 1}, {3, 1, 4}},  // X' = X + A Y, Z' = Z + B Y
      {2, 2, 3, {1, 1, 1}, {3, 4, 1}},  // X' = X + A Z, Y' = Y + B Z
      {3, 5, 5, {1, 2, 3}, {1, 2, 3}},  // no such axis: the identity
      {-1, 5, 5, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    CurrentMatrix = IdentityMatrix;
    ComposeShear(c.Axis, R(c.A), R(c.B));
    ExpectPoint(Moved(c.From[0], c.From[1], c.From[2]), c.To[0], c.To[1], c.To[2]);
  }
  CurrentMatrix = IdentityMatrix;
  ComposeShear(3, R(5), R(5));
  EXPECT_TRUE(SameBytes(CurrentMatrix, IdentityMatrix));
}

// The viewer's pattern: a turn about a centre is composed between two translations.
TEST_F(Compose, TurnAboutACentre) {
  ComposeTranslation(R(-1), R(-1), R(-1));
  ComposeRotation(Real48{}, Real48{}, R(90));
  ComposeTranslation(R(1), R(1), R(1));
  ExpectPoint(Moved(2, 1, 1), 1, 2, 1, Near);
}

}  // namespace
