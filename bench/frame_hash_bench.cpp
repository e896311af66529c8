// Not a timing: a fingerprint of 2000 viewer frames in one mode, in the benchmark's label, so
// that a change meant to make frames faster can show it leaves every pixel as it was. Two
// turns: one about the heaviest object's centroid, one about an axis that carries its points
// through the eye's plane, where perspective polygons are cut to the screen's range.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bench/worst_case_object.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen.h"
#include "render/redraw_frame.h"
#include "render/viewer_graphics.h"

namespace {

constexpr int FramesPerTurn = 1000;

uint64_t Mix(uint64_t hash, const uint8_t* bytes, size_t size) {
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * 0x100000001B3u;
    hash ^= hash >> 29;
  }
  for (size_t i = size - size % 8; i < size; ++i) {
    hash = (hash ^ bytes[i]) * 0x100000001B3u;
  }
  return hash;
}

uint64_t HashTurn(uint64_t hash, bool aboutCentroid) {
  MakeWorstCaseObject();
  ResetDepthOrder();  // as loading an object does
  ViewerState viewer;
  EnterViewerGraphics(viewer);
  CurrentMatrix = IdentityMatrix;
  if (aboutCentroid) {
    Point3 c;
    ObjectCentroid(c);
    ComposeTranslation(-c.X, -c.Y, -c.Z);
    ComposeRotation(Real48FromInt(5), Real48FromInt(7), Real48FromInt(9));
    ComposeTranslation(c.X, c.Y, c.Z);
  } else {
    ComposeTranslation(Real48FromInt(-10), Real48FromInt(0), Real48FromInt(-200));
    ComposeRotation(Real48FromInt(1), Real48FromInt(3), Real48FromInt(0));
    ComposeTranslation(Real48FromInt(10), Real48FromInt(0), Real48FromInt(200));
  }
  for (int frame = 0; frame < FramesPerTurn; ++frame) {
    RedrawFrame(viewer);
    const ScreenFrame screen = CurrentScreen();
    hash = Mix(hash, screen.Pixels, static_cast<size_t>(screen.Width) * screen.Height);
  }
  for (int i = 0; i < MaxPolygons; ++i) {
    for (const Point3& p : TheObject.Polygons[i].Points) {
      hash = Mix(hash, p.X.Bytes, 6);
      hash = Mix(hash, p.Y.Bytes, 6);
      hash = Mix(hash, p.Z.Bytes, 6);
    }
  }
  CloseGraph();
  return hash;
}

// Arguments: fill (0 or 1), parallel (0 or 1).
void BM_FrameHash2000(benchmark::State& state) {
  uint64_t hash = 0;
  for (auto _ : state) {
    InitDefaults();
    FillMode = state.range(0) != 0;
    ParallelMode = state.range(1) != 0;
    hash = HashTurn(HashTurn(0xCBF29CE484222325u, true), false);
  }
  char label[32];
  std::snprintf(label, sizeof label, "%016llx", static_cast<unsigned long long>(hash));
  state.SetLabel(label);
}
BENCHMARK(BM_FrameHash2000)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"fill", "parallel"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
