// The geometry engine over the heaviest object.
#include <benchmark/benchmark.h>

#include "bench/worst_case_object.h"
#include "geometry/apply.h"
#include "geometry/compose.h"
#include "geometry/depth_order.h"
#include "geometry/matrix.h"

namespace {

// MakeWorstCaseObject gives 30 polygons of 11 points, hence 330. The rotation is composed once,
// before the loop, so composing is not timed.
void BM_ApplyCurrentMatrix330Points(benchmark::State& state) {
  MakeWorstCaseObject();
  CurrentMatrix = IdentityMatrix;
  ComposeRotation(Real48FromInt(5), Real48FromInt(7), Real48FromInt(9));
  for (auto _ : state) {
    ApplyCurrentMatrix();
  }
}
BENCHMARK(BM_ApplyCurrentMatrix330Points);

void BM_EnsureDepthOrder30Polygons(benchmark::State& state) {
  MakeWorstCaseObject();
  for (auto _ : state) {
    // Clearing the flag and resetting the order are inside the timed loop, so their cost is
    // counted.
    DepthSorted = false;
    ResetDepthOrder();
    EnsureDepthOrder();
  }
}
BENCHMARK(BM_EnsureDepthOrder30Polygons);

}  // namespace
