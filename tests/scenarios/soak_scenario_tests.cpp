// The automatic rotation left running for 100 000 frames (ten thousand seconds of the virtual
// clock): memory stays where it was, the coordinates stay finite and the object stays in view,
// turning about a centroid that moves by no more than rounding allows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "geometry/adopt_object.h"
#include "geometry/centroid.h"
#include "geometry/matrix.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/pc/display.h"
#include "platform/pc/keyboard.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "viewer/view_object.h"

namespace {

constexpr long SoakFrames = 100000;
constexpr long WarmUpFrames = 10000;  // the first tenth settles the allocator
constexpr long CheckEvery = 1000;
constexpr uint8_t Esc = 27;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeasurable = false;  // the sanitizer holds freed blocks back for a while
#else
constexpr bool MemoryIsMeasurable = true;
#endif

// Read without allocating, so that measuring does not move the heap. Resident memory counts
// the pages of code run so far too: a first call brings this function's own code in.
long ResidentKiB() {
  char text[128] = {};
  const int fd = open("/proc/self/statm", O_RDONLY);
  if (fd < 0) {
    return -1;
  }
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  long size = 0;
  long resident = 0;
  if (got <= 0 || std::sscanf(text, "%ld %ld", &size, &resident) != 2) {
    return -1;
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double Distance(const Point3& a, const Point3& b) {
  const double dx = Real48ToDouble(a.X) - Real48ToDouble(b.X);
  const double dy = Real48ToDouble(a.Y) - Real48ToDouble(b.Y);
  const double dz = Real48ToDouble(a.Z) - Real48ToDouble(b.Z);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// What the soak saw of the object: its largest coordinate and its reach from the centroid.
struct Extent {
  bool Finite = true;
  double Largest = 0;
  double Reach = 0;
};

Extent ObjectExtent(const Point3& centre) {
  Extent e;
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    const Polygon& polygon = TheObject.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      const Point3& p = polygon.Points[j];
      for (const Real48 value : {p.X, p.Y, p.Z}) {
        const double v = Real48ToDouble(value);
        e.Finite = e.Finite && std::isfinite(v);
        e.Largest = std::max(e.Largest, std::fabs(v));
      }
      e.Reach = std::max(e.Reach, Distance(p, centre));
    }
  }
  return e;
}

// Types "R", counts the frames by their 100 ms waits, looks at the object every CheckEvery
// frames, and after SoakFrames types a key that stops the rotation and Esc.
class SoakDisplay : public Display {
 public:
  bool OpenScreen(int /*width*/, int /*height*/) override { return true; }
  uint32_t Ticks() override { return now_; }
  void Wait(uint32_t ms) override {
    now_ += ms;
    ++Frames;
    if (Frames == WarmUpFrames) {
      ResidentAfterWarmUp = ResidentKiB();
    }
    if (Frames % CheckEvery == 0) {
      Point3 centre;
      ObjectCentroid(centre);
      const Extent e = ObjectExtent(centre);
      AllFinite = AllFinite && e.Finite;
      LargestCoordinate = std::max(LargestCoordinate, e.Largest);
      LargestDrift = std::max(LargestDrift, Distance(centre, Start));
      SmallestReach = std::min(SmallestReach, e.Reach);
      LargestReach = std::max(LargestReach, e.Reach);
    }
  }
  void PollKeys(bool block) override {
    if (!typedR_) {
      typedR_ = KeyboardPush(Keystroke{false, 'R'});
    } else if (Frames > SoakFrames && !stopped_) {
      ResidentAtEnd = ResidentKiB();
      CountSeen();
      stopped_ = KeyboardPush(Keystroke{false, 'x'}) && KeyboardPush(Keystroke{false, Esc});
    }
    if (block && KeyboardEmpty()) {
      ADD_FAILURE() << "the viewer waits for a key after frame " << Frames;
      KeyboardPush(Keystroke{false, Esc});
    }
  }

  Point3 Start;
  long Frames = 0;
  long ResidentAfterWarmUp = 0;
  long ResidentAtEnd = 0;
  bool AllFinite = true;
  double LargestCoordinate = 0;
  double LargestDrift = 0;
  double SmallestReach = 1e300;
  double LargestReach = 0;
  long FillPixelsSeen = 0;

 private:
  // The fill colour's pixels of the frame on display, below the banner.
  void CountSeen() {
    const Picture frame = ScreenPicture();
    FillPixelsSeen = CountColour(frame, {0, 48, frame.Width - 1, frame.Height - 1}, FillColor);
  }

  uint32_t now_ = 0;
  bool typedR_ = false;
  bool stopped_ = false;
};

}  // namespace

TEST(LongRun, AutomaticRotationForAHundredThousandFrames) {
  InitDefaults();
  AdoptObject(SampleCube(200));
  FillMode = true;
  CurrentMatrix = IdentityMatrix;
  SoakDisplay display;
  ObjectCentroid(display.Start);
  const double startReach = ObjectExtent(display.Start).Reach;
  ResidentKiB();
  KeyboardClear();
  SetDisplay(&display);
  ViewObject();
  SetDisplay(nullptr);
  KeyboardClear();

  std::printf("soak: %ld frames; resident %ld KiB after %ld frames, %ld KiB at the end\n",
              display.Frames, display.ResidentAfterWarmUp, WarmUpFrames, display.ResidentAtEnd);
  std::printf(
      "soak: centroid drift at most %.3g; reach from the centroid %.9g to %.9g (%.9g at "
      "the start); largest coordinate %.6g\n",
      display.LargestDrift, display.SmallestReach, display.LargestReach, startReach,
      display.LargestCoordinate);
  // The rotation frames, the frame after it stopped and the viewer's first frame.
  EXPECT_EQ(display.Frames, SoakFrames + 2);
  EXPECT_TRUE(display.AllFinite);
  // Each frame rounds every coordinate a few times, to 40 bits of a magnitude of about 400:
  // even every rounding error of the run adding up in one direction stays under this.
  const double roundingBound = SoakFrames * 16 * std::ldexp(400.0, -40);
  EXPECT_LE(display.LargestDrift, roundingBound);
  EXPECT_NEAR(display.SmallestReach, startReach, roundingBound);
  EXPECT_NEAR(display.LargestReach, startReach, roundingBound);
  // Still in view: the cube's faces cover a good part of the screen.
  EXPECT_GT(display.FillPixelsSeen, 2000);
  // A leak of a byte a frame would show as 88 KiB.
  if (MemoryIsMeasurable) {
    EXPECT_LE(display.ResidentAtEnd - display.ResidentAfterWarmUp, 64);
  }
}
