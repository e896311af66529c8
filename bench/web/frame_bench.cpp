// One viewer frame of the heaviest object, in the browser: what bench/frame_bench.cpp measures of
// the native program, here for the page (tests/web/bench.mjs compares the two). The display is
// the platform's null display, whose clock is virtual, so the frame's 100 ms wait costs nothing.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "bench/worst_case_object.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "platform/graph/graph.h"
#include "platform/web/web_display.h"
#include "render/redraw_frame.h"
#include "render/viewer_graphics.h"

namespace {

constexpr double MeasureMs = 1000;

double MicrosecondsPerFrame(bool fill, bool parallel) {
  InitDefaults();
  MakeWorstCaseObject();
  FillMode = fill;
  ParallelMode = parallel;
  ViewerState viewer;
  EnterViewerGraphics(viewer);
  ComposeTurnAboutCentroid();
  for (int i = 0; i < 50; ++i) {
    RedrawFrame(viewer);
  }
  long frames = 0;
  const double start = emscripten_get_now();
  double now = start;
  while (now - start < MeasureMs) {
    for (int i = 0; i < 100; ++i) {
      RedrawFrame(viewer);
    }
    frames += 100;
    now = emscripten_get_now();
  }
  CloseGraph();
  return (now - start) * 1000 / static_cast<double>(frames);
}

}  // namespace

int main(int argc, char** /*argv*/) {
  // Never true: the page's display is linked in only so that ASYNCIFY instruments the frame as
  // it does in the page, where its waits may sleep.
  if (argc > 1000) {
    std::unique_ptr<Display> unused = CreateWebDisplay(nullptr);
  }
  for (int fill = 0; fill <= 1; ++fill) {
    for (int parallel = 0; parallel <= 1; ++parallel) {
      std::printf("BM_RedrawFrameWorstCase/fill:%d/parallel:%d %.2f\n", fill, parallel,
                  MicrosecondsPerFrame(fill != 0, parallel != 0));
    }
  }
  return 0;
}
