#include "fuzz/key_run_entry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/startup.h"
#include "model/object3d.h"
#include "platform/launch/program_host.h"

namespace {

const char StartObject[] = "cube.3do";
// The title ends with Space; the wait keeps what follows from being thrown away with it.
// Then Load Object and the first entry of the File List, the start object.
const char StartKeys[] = "<Space><wait 1><Down><Enter><Enter>";
constexpr uint32_t PollLimitMs = 1000;
constexpr uint8_t FolderSeparator = '/';
const char RunFolderPrefix[] = "tessaloom-";

std::vector<char> StartObjectBytes() {
  std::ifstream in(TESSALOOM_SOURCE_DIR "/examples/cube.3do", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != static_cast<size_t>(ObjectFileSize)) {
    std::abort();  // the examples are part of the source tree
  }
  return bytes;
}

// Only a folder made for runs is ever emptied: the fuzzer's, or a test's.
bool IsRunFolder(const std::filesystem::path& folder) {
  return folder.filename().string().rfind(RunFolderPrefix, 0) == 0;
}

void ResetFolder() {
  static const std::vector<char> cube = StartObjectBytes();
  if (!IsRunFolder(std::filesystem::current_path())) {
    std::abort();
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path(), error);
  }
  std::ofstream out(StartObject, std::ios::binary | std::ios::trunc);
  out.write(cube.data(), static_cast<std::streamsize>(cube.size()));
}

KeyScript ScriptFor(const uint8_t* data, size_t size) {
  KeyScript script;
  int line = 0;
  std::string error;
  ParseKeyScript(StartKeys, script, line, error);
  for (size_t i = 0; i < size && i < MaxKeysPerRun; ++i) {
    if (data[i] != FolderSeparator) {
      ScriptItem key;
      key.Code = data[i];
      script.Items.push_back(key);
    }
  }
  return script;
}

}  // namespace

void EnterKeyRunFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tessaloom-keys-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    std::abort();
  }
  std::filesystem::current_path(name.data());
}

int RunKeysFromStart(const uint8_t* data, size_t size) {
  ResetFolder();
  HostOptions options;
  options.PollLimitMs = PollLimitMs;
  return RunHosted(ProgramMain, ScriptFor(data, size), options).Status;
}
