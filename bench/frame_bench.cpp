// One viewer frame of the heaviest object: apply, clear, draw, banner. The headless display's
// clock is virtual, so the frame's 100 ms wait costs nothing here.
#include <benchmark/benchmark.h>

#include "bench/worst_case_object.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "platform/graph/graph.h"
#include "render/redraw_frame.h"
#include "render/viewer_graphics.h"

namespace {

// Arguments: fill (0 or 1), parallel (0 or 1).
void BM_RedrawFrameWorstCase(benchmark::State& state) {
  InitDefaults();
  MakeWorstCaseObject();
  FillMode = state.range(0) != 0;
  ParallelMode = state.range(1) != 0;
  ViewerState viewer;
  EnterViewerGraphics(viewer);
  ComposeTurnAboutCentroid();
  for (auto _ : state) {
    RedrawFrame(viewer);
  }
  CloseGraph();
}
BENCHMARK(BM_RedrawFrameWorstCase)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"fill", "parallel"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
