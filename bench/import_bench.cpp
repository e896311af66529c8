// 3dotool import of the largest object, 30 faces of 11 points, each point its own, from an OBJ
// file to an object file: reading, every coordinate's conversion, and the safe write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "3dotool/commands.h"
#include "model/object3d.h"
#include "platform/files/file_writer.h"

namespace {

std::string BenchPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("tessaloom-bench-" + std::to_string(getpid()) + "-" + name))
      .string();
}

// A coordinate for point k, axis a, between -69 and 69 with the given number of digits after
// the point: 6 as most programs write them, or 40 as an exact printer does.
std::string Coordinate(int k, int a, int decimals) {
  char text[96];
  std::snprintf(text, sizeof text, "%.*f", decimals, (k * 7 + a * 131) % 1000 / 7.3 - 68.2);
  return text;
}

std::string LargestObj(int decimals) {
  std::string text;
  for (int k = 0; k < MaxPolygons * MaxPoints; ++k) {
    text += "v " + Coordinate(k, 0, decimals) + " " + Coordinate(k, 1, decimals) + " " +
            Coordinate(k, 2, decimals) + "\n";
  }
  for (int f = 0; f < MaxPolygons; ++f) {
    text += "f";
    for (int j = 1; j <= MaxPoints; ++j) {
      text += " " + std::to_string(f * MaxPoints + j);
    }
    text += "\n";
  }
  return text;
}

// Argument: digits after the point of every coordinate.
void BM_ImportLargestObject(benchmark::State& state) {
  const std::string in = BenchPath("in.obj");
  const std::string out = BenchPath("out.3do");
  const std::string text = LargestObj(static_cast<int>(state.range(0)));
  std::string reason;
  ReplaceFile(in, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reason);
  for (auto _ : state) {
    if (RunImport({in, out}) != 0) {
      state.SkipWithError("the import failed");
      break;
    }
  }
  unlink(in.c_str());
  unlink(out.c_str());
}
BENCHMARK(BM_ImportLargestObject)
    ->Arg(6)
    ->Arg(40)
    ->ArgName("decimals")
    ->Unit(benchmark::kMillisecond);

// One coordinate's conversion alone. Argument: digits after the point.
void BM_Real48FromNumberText(benchmark::State& state) {
  const std::string text = Coordinate(12, 1, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Real48FromNumberText(text));
  }
}
BENCHMARK(BM_Real48FromNumberText)->Arg(6)->Arg(40)->ArgName("decimals");

}  // namespace
