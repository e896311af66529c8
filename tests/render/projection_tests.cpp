/*
 * Checks how ProjectPoint turns a model point into a 16-bit screen point, in parallel and in
 * perspective. Each row of the table supplies the mode, the depth and a point, which the one test
 * body copies into the globals that the projection reads, with no graphics opened. The rows cover
 * plain scaling, rounding, the special values Z = 0 and D = 0, points behind the eye, and results
 * clamped to the ends of the 16-bit range.
 */
#include "render/projection.h"

#include <gtest/gtest.h>

#include "model/program_state.h"

namespace {

Real48 N(long value) {
  return Real48FromInt(value);
}

// Built as a product because 1e30 is beyond the range of a long.
const Real48 Huge = N(1000000000000000) * N(1000000000000000);  // 1e30
const Real48 Tiny = N(1) / Huge;

struct ProjectionCase {
  const char* What;
  bool Parallel;
  Real48 Depth;
  Point3 P;
  int X, Y;
};

// Lets a failing case be reported by its description instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const ProjectionCase& c) {
  return out << c.What;
}

class ProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTest, GivesTheScreenPoint) {
  const ProjectionCase& c = GetParam();
  // The centre is set by hand, to the values a 640 by 350 screen gives, so the expected numbers do
  // not depend on an earlier test.
  CenterX = 319;
  CenterY = 174;
  ParallelMode = c.Parallel;
  ProjectionDepth = c.Depth;
  const ScreenPoint s = ProjectPoint(c.P);
  EXPECT_EQ(s.X, c.X);
  EXPECT_EQ(s.Y, c.Y);
}

// For the second row the scale is 100 / 50 = 2, so (10, 20) lands at 319 + 20 = 339 and 174 - 40 =
// 134. In the last row 319 + 32449 and 174 + 32594 both make 32768, one more than fits, and clamp
// to 32767 where wrapping would flip the sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectionTest,
    ::testing::Values(
        ProjectionCase{"parallel ignores the depth", true, N(100), {N(10), N(20), N(50)}, 329, 154},
        ProjectionCase{
            "perspective scales by D / Z", false, N(100), {N(10), N(20), N(50)}, 339, 134},
        ProjectionCase{"the plane Z = D at scale 1", false, N(80), {N(-7), N(3), N(80)}, 312, 171},
        ProjectionCase{"Z = 0 draws at factor 1", false, N(100), {N(7), N(-3), N(0)}, 326, 177},
        ProjectionCase{"halves round away from zero", false, N(5), {N(1), N(-1), N(2)}, 322, 177},
        ProjectionCase{"and 2.4999... down",
                       true,
                       N(0),
                       {Real48FromText("2.4999"), Real48FromText("-2.4999"), N(1)},
                       321,
                       176},
        ProjectionCase{
            "D = 0 puts every point at the centre", false, N(0), {N(50), N(50), N(100)}, 319, 174},
        ProjectionCase{"behind the eye: mirrored through the centre",
                       false,
                       N(100),
                       {N(10), N(10), N(-100)},
                       309,
                       184},
        ProjectionCase{"far right stays right", true, N(0), {Huge, -Huge, N(1)}, 32767, 32767},
        ProjectionCase{"far left stays left", true, N(0), {-Huge, Huge, N(1)}, -32768, -32768},
        ProjectionCase{"next to the plane Z = 0", false, N(100), {N(1), N(-1), Tiny}, 32767, 32767},
        ProjectionCase{
            "just past 16 bits", true, N(0), {N(32449), N(-32594), N(1)}, 32767, 32767}));

}  // namespace
