// The window display's cost for one changed page at 3x: the palette conversion into the
// streaming texture, its upload and the present. Runs on whatever SDL is given: a real or
// virtual X server when DISPLAY is set, otherwise SDL's dummy driver, asked for by name.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/display.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/window_display.h"

namespace {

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
  int colour = 0;
  for (auto _ : state) {
    // A changed page: one pixel is enough to make the whole page be converted and uploaded.
    PutPixel(10, 10, ++colour & 15);
    window->PollKeys(false);
  }
  CloseGraph();
  SetDisplay(nullptr);
}
BENCHMARK(BM_WindowPresentChangedPage3x)->Unit(benchmark::kMicrosecond);

}  // namespace
