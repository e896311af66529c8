/*
 * Drives ViewObject with key scripts and checks what the keys leave behind: the points of
 * TheObject, the drawing modes, the colours, the saved shots and the virtual clock. Each test
 * starts from reset state with the same cube, adopted as TheObject and also kept in the fixture.
 * Movement tests apply the expected change to the kept cube in plain doubles and compare it with
 * TheObject point by point. The parameterized tests run one such check over a table of key
 * strings.
 */
#include "viewer/view_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geometry/adopt_object.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "support/in_process.h"
#include "support/picture.h"
#include "support/program_fixture.h"
#include "support/sample_objects.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

class ViewObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    Cube = MakeCube({0, 0, 200, 50});
    AdoptObject(Cube);
  }
  // Stays as it was before the run, since the viewer's keys act on TheObject; the expected points
  // are worked out from it.
  Object3D Cube;
};

double D(Real48 r) {
  return Real48ToDouble(r);
}

// Every point of TheObject against where f takes the matching point of the fixture.
void ExpectEveryPoint(const Object3D& before, const std::function<void(double*)>& f,
                      double relative) {
  // The bounds fit the fixture's cube, six faces of four points, and no other object.
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 4; ++j) {
      const Point3& p = before.Polygons[i].Points[j];
      double want[3] = {D(p.X), D(p.Y), D(p.Z)};
      f(want);
      const Point3& q = TheObject.Polygons[i].Points[j];
      const double got[3] = {D(q.X), D(q.Y), D(q.Z)};
      for (int k = 0; k < 3; ++k) {
        // The tolerance is relative for large coordinates and absolute below 1: with 1e-9, a
        // wanted 200 allows 2e-7, while a wanted 0 still allows 1e-9 instead of demanding an exact
        // match.
        const double scale = std::max(1.0, std::fabs(want[k]));
        EXPECT_NEAR(got[k], want[k], relative * scale) << "polygon " << i + 1 << " point " << j + 1;
      }
    }
  }
}

// Esc draws nothing further, so the clock shows the first frame alone. The object is compared byte
// for byte, which also rules out a change by rounding.
TEST_F(ViewObjectTest, EscAtOnceShowsOneFrameAndLeavesEverythingAsItWas) {
  const std::string before = ObjectFileBytes(TheObject);
  const InProcessRun run = RunInProcess(ViewObject, "<shot first><Esc>");
  EXPECT_EQ(ObjectFileBytes(TheObject), before);
  Picture first = run.Shot("first");
  EXPECT_EQ(first.Height, 350);
  EXPECT_EQ(PixelAt(first, 200, 20), 2) << "the banner";
  EXPECT_EQ(PixelAt(first, 286, 174), 15) << "the front face's left edge";
  EXPECT_FALSE(run.GraphicsShown) << "back in the text mode";
  EXPECT_FALSE(MenuGraphicsOpen);
  EXPECT_EQ(run.Ticks, 100u) << "one frame";
}

// Eighteen turns of 5 degrees make 90, so the expected points need no sines: a point at Y 25, Z
// 200 goes to Y 0, Z 225. The tolerance is looser than for a single step because rounding adds up
// over the turns.
TEST_F(ViewObjectTest, EighteenTurnsOfFiveDegreesTurnTheCubeAQuarterAboutXThroughItsCentroid) {
  std::string keys;
  for (int i = 0; i < 18; ++i) {
    keys += "1";
  }
  RunInProcess(ViewObject, keys + "<Esc>");
  // +Y toward +Z about the centre (0, 0, 200).
  ExpectEveryPoint(
      Cube,
      [](double* p) {
        const double y = p[1], z = p[2] - 200;
        p[1] = -z;
        p[2] = y + 200;
      },
      1e-6);
}

// The offsets are the total for the whole key string, not for each key: "zZ" is two steps of -10
// along X, so Dx is -20.
struct MoveCase {
  const char* Keys;
  double Dx, Dy, Dz;
};
// Lets GoogleTest name a failing case by its keys instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
  return out << c.Keys;
}

class ViewerMoveTest : public ViewObjectTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ViewerMoveTest, MovesTheObjectByItsStep) {
  const MoveCase& c = GetParam();
  RunInProcess(ViewObject, std::string(c.Keys) + "<Esc>");
  ExpectEveryPoint(
      Cube,
      [&](double* p) {
        p[0] += c.Dx;
        p[1] += c.Dy;
        p[2] += c.Dz;
      },
      1e-9);
}

// Extended keys act by their scan code: PgDn is "Q", Del "S", F7 "A"; the arrows are bound to
// nothing. Turning there and back, scaling up and down, and the drawing switches come back to
// where they were within rounding.
INSTANTIATE_TEST_SUITE_P(Keys, ViewerMoveTest,
                         ::testing::Values(MoveCase{"x", 10, 0, 0}, MoveCase{"X", 10, 0, 0},
                                           MoveCase{"zZ", -20, 0, 0}, MoveCase{"sS", 0, 20, 0},
                                           MoveCase{"aA", 0, -20, 0}, MoveCase{"wW", 0, 0, 20},
                                           MoveCase{"qQ", 0, 0, -20}, MoveCase{"<PgDn>", 0, 0, -10},
                                           MoveCase{"<Del>", 0, 10, 0}, MoveCase{"<F7>", 0, -10, 0},
                                           MoveCase{"<Up><Down><Left><Right>", 0, 0, 0},
                                           MoveCase{"+-", 0, 0, 0}, MoveCase{"12", 0, 0, 0},
                                           MoveCase{"45", 0, 0, 0}, MoveCase{"78", 0, 0, 0},
                                           MoveCase{"<Space><Enter>.0", 0, 0, 0}));

// The centroid is at (0, 0, 200), so X and Y are simply multiplied, while Z is scaled by its
// distance from 200: 225 becomes 227.5.
TEST_F(ViewObjectTest, PlusScalesAboutTheCentroid) {
  RunInProcess(ViewObject, "+<Esc>");
  ExpectEveryPoint(
      Cube,
      [](double* p) {
        p[0] *= 1.1;
        p[1] *= 1.1;
        p[2] = 200 + (p[2] - 200) * 1.1;
      },
      1e-9);
}

// Three "." add 10 each and one "0" takes 10 away, hence depth + 20. The second run presses the
// same switches and finds both modes off again, which shows that they carry over from one run to
// the next.
TEST_F(ViewObjectTest, TheDrawingSwitchesAndTheDepthKeysKeepTheirNewValues) {
  const double depth = D(ProjectionDepth);
  RunInProcess(ViewObject, "<Space><Enter>...0<Esc>");
  EXPECT_TRUE(FillMode);
  EXPECT_TRUE(ParallelMode);
  EXPECT_EQ(D(ProjectionDepth), depth + 20);
  RunInProcess(ViewObject, "<Space><Enter><Esc>");
  EXPECT_FALSE(FillMode);
  EXPECT_FALSE(ParallelMode);
}

// Two steps of 10 lead from 10 through 0 to -10, so the result also depends on InitDefaults
// keeping the depth set just before it. The shot makes the viewer show a picture at that negative
// depth.
TEST_F(ViewObjectTest, TheDepthMayReachZeroAndGoBelow) {
  ProjectionDepth = Real48FromInt(10);
  InitDefaults();
  RunInProcess(ViewObject, "00<shot below><Esc>");
  EXPECT_EQ(D(ProjectionDepth), -10);
}

// Frames are 100 ms apart on the virtual clock, so the time a run takes counts its frames.
struct FrameCase {
  const char* Keys;
  uint32_t Frames;  // after the first
};
std::ostream& operator<<(std::ostream& out, const FrameCase& c) {
  return out << c.Keys;
}

class ViewerFrameTest : public ViewObjectTest, public ::testing::WithParamInterface<FrameCase> {};

// The closing Esc adds no frame, so "36" with its two frames must end at 100 * (1 + 2) = 300.
TEST_P(ViewerFrameTest, DrawsAFrameOnlyForTheKeysThatAskForOne) {
  const InProcessRun run = RunInProcess(ViewObject, std::string(GetParam().Keys) + "<Esc>");
  EXPECT_EQ(run.Ticks, 100 * (1 + GetParam().Frames));
}

// "9" changes the background without a new frame, and the unbound keys and codes cost none either;
// the other strings draw one frame for each key.
INSTANTIATE_TEST_SUITE_P(Keys, ViewerFrameTest,
                         ::testing::Values(FrameCase{"9", 0}, FrameCase{"<Up><Left>bB%", 0},
                                           FrameCase{"<code 0><code 1>", 0}, FrameCase{"36", 2},
                                           FrameCase{".0<Space><Enter>", 4}, FrameCase{"x", 1}));

// One "3" takes the outline from 15 round to 0, one "9" takes the background to 1, and the two 6s
// leave the fill at 3.
TEST_F(ViewObjectTest, ColourKeysStepTheColoursAndCallTheLibraryAtOnce) {
  const InProcessRun run = RunInProcess(ViewObject, "3<shot line>9<shot back>66<Esc>");
  EXPECT_EQ(LineColor, 0) << "15 steps round to 0";
  EXPECT_EQ(BackColor, 1);
  EXPECT_EQ(FillColor, 3);
  // "3": the outlines are drawn in colour 0, which shows the background.
  EXPECT_EQ(PixelAt(run.Shot("line"), 286, 174), 0);
  // "9": no new frame, yet the shown background is blue at once.
  Picture back = run.Shot("back");
  // The pixel keeps index 0 and only the colour shown for that index changes, which is how the
  // background can turn blue without a redraw.
  EXPECT_EQ(PixelAt(back, 5, 5), 0);
  EXPECT_EQ(ColourAt(back, 5, 5), 0x0000AAu);
}

// Nothing is reset between the two runs, so the second one's first frame must already use the
// colours chosen in the first.
TEST_F(ViewObjectTest, TheColoursAreKeptForTheNextViewerRun) {
  RunInProcess(ViewObject, "39<Esc>");
  const InProcessRun again = RunInProcess(ViewObject, "<shot first><Esc>");
  Picture first = again.Shot("first");
  EXPECT_EQ(ColourAt(first, 5, 5), 0x0000AAu) << "background 1";
  EXPECT_EQ(PixelAt(first, 286, 174), 0) << "outline 0";
}

}  // namespace
