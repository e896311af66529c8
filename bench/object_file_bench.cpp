// An object file's way to and from the disk: the codec and the safe replacement.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/worst_case_object.h"
#include "model/object_codec.h"
#include "platform/files/file_writer.h"
#include "platform/files/read_file_start.h"

namespace {

// The process id in the name keeps benchmarks running at the same time from sharing a file.
std::string BenchFile() {
  return (std::filesystem::temp_directory_path() /
          ("tessaloom-bench-" + std::to_string(getpid()) + ".3do"))
      .string();
}

void BM_SaveObjectFile(benchmark::State& state) {
  MakeWorstCaseObject();
  const std::string name = BenchFile();
  uint8_t bytes[ObjectFileSize];
  std::string reason;
  for (auto _ : state) {
    // Encoding is inside the loop, so the time covers the codec as well as the write.
    EncodeObject(TheObject, bytes);
    if (!ReplaceFile(name, bytes, sizeof bytes, reason)) {
      state.SkipWithError(reason.c_str());
      // SkipWithError does not leave the loop by itself; after the break the unlink below still
      // runs.
      break;
    }
  }
  unlink(name.c_str());
}
BENCHMARK(BM_SaveObjectFile)->Unit(benchmark::kMicrosecond);

void BM_LoadObjectFile(benchmark::State& state) {
  MakeWorstCaseObject();
  const std::string name = BenchFile();
  uint8_t bytes[ObjectFileSize];
  EncodeObject(TheObject, bytes);
  std::string reason;
  // Written once before the timing, so that the loop measures only reading and decoding. The file
  // holds TheObject's own encoding, and each pass decodes it back into TheObject.
  ReplaceFile(name, bytes, sizeof bytes, reason);
  std::vector<uint8_t> read;
  for (auto _ : state) {
    ReadFileStart(name, ObjectFileSize, read, reason);
    DecodeObject(read.data(), TheObject);
  }
  unlink(name.c_str());
}
BENCHMARK(BM_LoadObjectFile)->Unit(benchmark::kMicrosecond);

}  // namespace
