// The floor of the worst viewer frame: clearing the page and writing the pixels of the spans
// that its painter's order fills, and nothing else. The spans are those of the first 256 frames
// that BM_RedrawFrameWorstCase/fill:1/parallel:1 draws, in turn, found before the timing by
// filling each polygon alone on a blank page and reading its runs back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/worst_case_object.h"
#include "geometry/apply.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "platform/graph/raster.h"
#include "render/projection.h"
#include "render/viewer_graphics.h"

namespace {

// One horizontal run of filled pixels: Length of them in row Y, from column X rightwards.
struct Span {
  int Y, X, Length;
};

// Appends the runs of nonzero pixels, row by row from the top. A row 3 holding 0 0 1 1 1 0 gives
// Span{3, 2, 3}; a run that touches the right edge is ended by the width test, so no span crosses
// into the next row.
void AddRuns(const Page& scratch, std::vector<Span>& spans) {
  for (int y = 0; y < scratch.Height; ++y) {
    const uint8_t* row = scratch.Pixels.data() + static_cast<size_t>(y) * scratch.Width;
    for (int x = 0; x < scratch.Width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < scratch.Width && row[x] != 0) {
        ++x;
      }
      spans.push_back(Span{y, start, x - start});
    }
  }
}

void AddFrameSpans(int width, int height, std::vector<Span>& spans) {
  EnsureDepthOrder();
  Page scratch;
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    // DepthTable numbers polygons from 1, the array from 0. Following the table keeps the spans in
    // painting order.
    const Polygon& polygon = TheObject.Polygons[DepthTable[i].PolyIndex - 1];
    std::vector<RasterPoint> points;
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      const ScreenPoint p = ProjectPoint(polygon.Points[j]);
      points.push_back(RasterPoint{p.X, p.Y});
    }
    // Each polygon needs a blank page, or pixels of the one before would be read back as its own
    // runs.
    ResizePage(scratch, width, height);
    RasterFillPolygon(scratch, WholePage(scratch), points.data(), static_cast<int>(points.size()),
                      1);
    AddRuns(scratch, spans);
  }
}

constexpr int Frames = 256;

std::vector<std::vector<Span>> WorstFrameSpans(int width, int height) {
  InitDefaults();
  MakeWorstCaseObject();
  ResetDepthOrder();
  FillMode = true;
  ParallelMode = true;
  // The middle of the page, rounded down: 319 for a width of 640, 174 for a height of 350.
  CenterX = static_cast<int16_t>((width - 1) >> 1);
  CenterY = static_cast<int16_t>((height - 1) >> 1);
  ComposeTurnAboutCentroid();
  std::vector<std::vector<Span>> frames(Frames);
  for (std::vector<Span>& spans : frames) {
    // The matrix is applied to the object's points as the last frame left them, so the turn
    // accumulates and the frames have to be made in sequence.
    ApplyCurrentMatrix();
    AddFrameSpans(width, height, spans);
  }
  return frames;
}

void BM_FrameFloorWorstCase(benchmark::State& state) {
  Page page;
  ResizePage(page, 640, 350);
  const std::vector<std::vector<Span>> frames = WorstFrameSpans(page.Width, page.Height);
  size_t pixels = 0;
  for (const std::vector<Span>& spans : frames) {
    for (const Span& s : spans) {
      // Spans of overlapping polygons are counted each time, as the loop below writes them each
      // time.
      pixels += static_cast<size_t>(s.Length);
    }
  }
  size_t frame = 0;
  for (auto _ : state) {
    // Wraps round after the last frame: iteration 256 takes frame 0 again.
    const std::vector<Span>& spans = frames[frame++ % frames.size()];
    std::memset(page.Pixels.data(), 0, page.Pixels.size());
    for (const Span& s : spans) {
      std::memset(page.Pixels.data() + static_cast<size_t>(s.Y) * page.Width + s.X, 1,
                  static_cast<size_t>(s.Length));
    }
    // These two keep the compiler from dropping the writes, since nothing reads the page.
    benchmark::DoNotOptimize(page.Pixels.data());
    benchmark::ClobberMemory();
  }
  state.counters["span_pixels"] = static_cast<double>(pixels) / Frames;
}
BENCHMARK(BM_FrameFloorWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
