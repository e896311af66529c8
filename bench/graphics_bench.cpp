// The graphics library's costly calls, at the sizes the system uses them.
#include <benchmark/benchmark.h>

#include "platform/graph/graph.h"

namespace {

void OpenEga() {
  int16_t driver = EGA;
  int16_t mode = EGAHi;
  InitGraph(driver, mode, "");
}

// The library may call the function several times with growing iteration counts, so each call
// opens the graphics before its loop and closes them after it.
void BM_ClearDevice(benchmark::State& state) {
  OpenEga();
  for (auto _ : state) {
    ClearDevice();
  }
  CloseGraph();
}
BENCHMARK(BM_ClearDevice);

void BM_FillPolyMostOfTheScreen(benchmark::State& state) {
  OpenEga();
  // The fourth corner lies above the line from the third to the fifth, a notch: row 320, for
  // example, crosses four edges, not two.
  const ScreenPoint points[] = {{5, 5}, {634, 12}, {620, 344}, {320, 300}, {12, 340}};
  SetFillStyle(SolidFill, 1);
  for (auto _ : state) {
    FillPoly(5, points);
  }
  CloseGraph();
}
BENCHMARK(BM_FillPolyMostOfTheScreen);

void BM_MenuEntryText(benchmark::State& state) {
  int16_t driver = VGA;
  int16_t mode = VGAHi;
  InitGraph(driver, mode, "");
  SetTextStyle(ComplexFont, HorizDir, 3);
  for (auto _ : state) {
    OutTextXY(100, 100, "Display Object ");
  }
  CloseGraph();
}
BENCHMARK(BM_MenuEntryText);

}  // namespace
