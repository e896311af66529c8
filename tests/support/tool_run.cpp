#include "tools/tool_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "model/object_codec.h"

namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

}  // namespace

RunResult RunTool(const std::string& dir, const std::vector<std::string>& words) {
  RunResult result;
  result.Dir = dir;
  std::string command = "cd " + Quoted(dir) + " && " + Quoted(THREEDOTOOL_EXE);
  for (const std::string& word : words) {
    command += " " + Quoted(word);
  }
  command += " >.stdout 2>.stderr </dev/null";
  const int status = std::system(command.c_str());
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = ReadFileBytes(result.Path(".stdout"));
  result.Err = ReadFileBytes(result.Path(".stderr"));
  std::remove(result.Path(".stdout").c_str());
  std::remove(result.Path(".stderr").c_str());
  return result;
}

Object3D ReadObject(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  Object3D object;
  EXPECT_EQ(bytes.size(), static_cast<size_t>(ObjectFileSize)) << path;
  if (bytes.size() == static_cast<size_t>(ObjectFileSize)) {
    DecodeObject(reinterpret_cast<const uint8_t*>(bytes.data()), object);
  }
  return object;
}
