// 3dotool import of large models, run as a user runs it: the program's wall time beside that
// of `wc -l` on the same file, and its peak resident memory, of a 550 000-face OBJ refused with
// --no-merge (at face 31) and after merging, and of a 1 000 000-triangle model with --reduce.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/torus_obj.h"

extern char** environ;

namespace {

struct ChildRun {
  double Seconds = 0;
  double PeakBytes = 0;
};

// Runs the program with its output thrown away; its wall time and peak resident memory.
ChildRun RunChild(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  ChildRun run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.PeakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
  }
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

std::string BenchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("tessaloom-bench-" + std::to_string(getpid()) + "-" + name))
      .string();
}

// The torus as a file, made once a run.
std::string TorusObj(int rings, int segments) {
  const std::string path = BenchFile("torus-" + std::to_string(rings * segments * 2) + ".obj");
  if (std::filesystem::exists(path)) {
    return path;
  }
  const std::string text = TorusObjText(rings, segments);
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return path;
}

// Arguments: rings, segments (faces are twice their product); 1 for --no-merge, 2 for
// --reduce, 0 for neither.
void BM_ImportLargeModel(benchmark::State& state) {
  const int rings = static_cast<int>(state.range(0));
  const int segments = static_cast<int>(state.range(1));
  const double faces = 2.0 * rings * segments;
  const std::string in = TorusObj(rings, segments);
  const std::string out = BenchFile("out.3do");
  std::vector<std::string> words = {THREEDOTOOL_EXE, "import", in, out};
  if (state.range(2) == 1) {
    words.push_back("--no-merge");
  } else if (state.range(2) == 2) {
    words.push_back("--reduce");
  }
  double tool = 0;
  double count = 0;
  double peak = 0;
  for (auto _ : state) {
    const ChildRun run = RunChild(words);
    const ChildRun lines = RunChild({"/usr/bin/wc", "-l", in});
    state.SetIterationTime(run.Seconds);
    tool += run.Seconds;
    count += lines.Seconds;
    peak = std::max(peak, run.PeakBytes);
  }
  state.counters["times_wc_l"] = tool / count;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["bytes_a_face"] = peak / faces;
  std::remove(out.c_str());
  std::remove(in.c_str());  // tens of megabytes, made again by the next run
}
BENCHMARK(BM_ImportLargeModel)
    ->Args({550, 500, 1})
    ->Args({550, 500, 0})
    ->Args({500, 500, 2})
    ->Args({1000, 500, 2})
    ->ArgNames({"rings", "segments", "mode"})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
