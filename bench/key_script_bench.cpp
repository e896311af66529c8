// Reading the largest key script a headless run takes: 16 MiB of plain characters, one item a
// byte, the densest a script can be. The counter is the memory the items and their text take,
// per byte of the script.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/headless/key_script.h"
#include "platform/headless/key_script_file.h"

namespace {

void BM_ParseLargestKeyScript(benchmark::State& state) {
  std::string text;
  for (size_t line = 0; text.size() + 64 <= KeyScriptLimit; ++line) {
    text += "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz\n";
  }
  KeyScript script;
  for (auto _ : state) {
    int errorLine = 0;
    std::string error;
    if (!ParseKeyScript(text, script, errorLine, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(script.Items.data());
  }
  const double held = static_cast<double>(script.Items.size() * sizeof(ScriptItem) + text.size());
  state.counters["bytes_per_script_byte"] = held / static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLargestKeyScript)->Unit(benchmark::kMillisecond);

}  // namespace
