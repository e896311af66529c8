// The window display's cost for one changed page at 3x: the palette conversion into the
// streaming texture, its upload and the present. Runs on whatever SDL is given: a real or
// virtual X server when DISPLAY is set, otherwise SDL's dummy driver, asked for by name.
#include <benchmark/benchmark.h>
#include <sys/types.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/screen.h"
#include "platform/pc/display.h"
#include "platform/pc/keyboard.h"
#include "platform/window/page_picture.h"
#include "platform/window/window_display.h"

namespace {

// The CPU clock of the X server when TESSALOOM_X_SERVER_PID names its process (the X server
// does its part of a present, the copy into the screen, in its own process).
bool ServerClock(clockid_t& clock) {
  const char* pid = std::getenv("TESSALOOM_X_SERVER_PID");
  return pid != nullptr && *pid != '\0' &&
         clock_getcpuclockid(static_cast<pid_t>(std::atol(pid)), &clock) == 0;
}

double ClockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// CPU is the program's own, every thread of it; server_ms, given the server's process, the X
// server's CPU time for each present. SDL waits for the server to finish each present, so the
// two add up to about the real time.
void BM_WindowPresentChangedPage3x(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
  WindowOptions options;
  options.Scale = 3;
  std::unique_ptr<Display> window = CreateWindowDisplay(options);
  SetDisplay(window.get());
  int16_t driver = EGA;
  int16_t mode = EGAHi;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    state.SkipWithError("no window could be opened");
    SetDisplay(nullptr);
    return;
  }
  clockid_t server{};
  const bool measureServer = ServerClock(server);
  const double serverStart = measureServer ? ClockMs(server) : 0;
  int colour = 0;
  for (auto _ : state) {
    // A changed page: one pixel is enough to make the whole page be converted and uploaded.
    PutPixel(10, 10, ++colour & 15);
    window->PollKeys(false);
  }
  if (measureServer) {
    state.counters["server_ms"] =
        benchmark::Counter(ClockMs(server) - serverStart, benchmark::Counter::kAvgIterations);
  }
  CloseGraph();
  SetDisplay(nullptr);
}
BENCHMARK(BM_WindowPresentChangedPage3x)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The conversion alone, into memory, of the 640x350 page as the 1920x1440 picture of a 3x
// window: a drawn page (frame, filled polygon, text), and the worst case, where no two
// neighbouring pixels are alike.
void BM_ConvertPage350To1920x1440(benchmark::State& state) {
  int16_t driver = EGA;
  int16_t mode = EGAHi;
  InitGraph(driver, mode, "");
  if (state.range(0) == 0) {
    Rectangle(0, 0, 639, 349);
    const ScreenPoint points[] = {{100, 40}, {540, 60}, {500, 300}, {140, 280}};
    SetFillStyle(SolidFill, 1);
    FillPoly(4, points);
    SetTextStyle(ComplexFont, HorizDir, 3);
    OutTextXY(160, 150, "Display Object");
  } else {
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        PutPixel(x, y, (x + y * 3) & 15);
      }
    }
  }
  const ScreenFrame frame = CurrentScreen();
  const PicturePlan plan = PlanPicture(640, 350, 1920, 1440);
  std::vector<uint32_t> picture(1920 * 1440);
  for (auto _ : state) {
    ConvertPage(frame, plan, picture.data(), 1920 * 4);
    benchmark::DoNotOptimize(picture.data());
  }
  CloseGraph();
}
BENCHMARK(BM_ConvertPage350To1920x1440)
    ->ArgName("worst")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
