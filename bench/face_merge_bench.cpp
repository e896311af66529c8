// Merging the coplanar faces of a 1 000 000-triangle torus read from OBJ text, as the import
// command reads it: the merge alone, from the joined mesh to the gathered polygons, and the
// opposites of its edges that the merge finds first.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/torus_obj.h"
#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/face_merge.h"
#include "engine/mesh/point_join.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/reading/model_reader.h"
#include "engine/reduction/model_fit.h"

namespace {

IndexedMesh JoinedTorus(int rings, int segments) {
  const std::string text = TorusObjText(rings, segments);
  ByteStream stream = MemoryStream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  IndexedMesh mesh;
  std::string format;
  std::string reason;
  ReadModel(stream, ReadLimits{}, mesh, format, reason);
  JoinCoincidentPoints(mesh);
  return mesh;
}

// Arguments: rings, segments (faces are twice their product).
void BM_MergeCoplanarFaces(benchmark::State& state) {
  const IndexedMesh joined =
      JoinedTorus(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const double tolerance = ModelSize(joined.Points) * CoplanarTolerance;
  size_t polygons = 0;
  for (auto _ : state) {
    state.PauseTiming();
    IndexedMesh mesh = joined;
    state.ResumeTiming();
    polygons = MergeCoplanarFaces(mesh, tolerance);
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["polygons"] = static_cast<double>(polygons);
}
BENCHMARK(BM_MergeCoplanarFaces)
    ->Args({1000, 500})
    ->ArgNames({"rings", "segments"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Arguments: rings, segments; every face taken, as every triangle of the torus is in the merge.
void BM_FindEdgeOpposites(benchmark::State& state) {
  const IndexedMesh joined =
      JoinedTorus(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::vector<bool> taken(FaceCount(joined), true);
  for (auto _ : state) {
    EdgeOpposites opposites = FindEdgeOpposites(joined, taken);
    benchmark::DoNotOptimize(opposites);
  }
}
BENCHMARK(BM_FindEdgeOpposites)
    ->Args({1000, 500})
    ->ArgNames({"rings", "segments"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
