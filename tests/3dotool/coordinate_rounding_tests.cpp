// Decimal coordinates come into the 6-byte real rounded once from their exact value, also when
// their nearest double lies on a tie that the decimal itself is not on.
#include <gtest/gtest.h>

#include <cmath>

#include "support/scenario.h"
#include "support/tool_run.h"

namespace {

TEST(ToolCoordinates, DecimalsNearATieRoundOnceFromTheirExactValue) {
  const std::string dir = MakeTempDir();
  // 1 + 3 * 2^-40 is a tie between 1 + 2^-39 and 1 + 2^-38 and a double; the first decimal (the
  // one the decimal fuzz target found) lies just below it, the second just above and the third
  // just above its negative, all nearer to it than to any other double.
  WriteFileBytes(dir + "/in.obj",
                 "v 1.0000000000027284841053187137451171875 "
                 "1.00000000000272848410531878471374511718750000001 "
                 "-1.00000000000272848410531878471374511718750000001\n"
                 "v 0 0 1\nv 0 1 1\nf 1 2 3\n");
  const RunResult run = RunTool(dir, {"import", "in.obj", "out.3do"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  const Point3& p = o.Polygons[0].Points[0];
  EXPECT_EQ(Real48ToDouble(p.X), 1.0 + std::ldexp(1.0, -39));
  EXPECT_EQ(Real48ToDouble(p.Y), 1.0 + std::ldexp(1.0, -38));
  EXPECT_EQ(Real48ToDouble(p.Z), -1.0 - std::ldexp(1.0, -38));
}

}  // namespace
