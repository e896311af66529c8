// Runs the built 3dotool for the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/sample_objects.h"  // ReadObject, for what the tool writes
#include "support/scenario.h"

// Runs 3dotool with these words in dir; the result holds status, stdout, stderr and dir.
RunResult RunTool(const std::string& dir, const std::vector<std::string>& words);

// An import in dir of the model In, written there first when Bytes holds it, into Out.
struct ModelImport {
  std::string In;
  std::optional<std::string> Bytes;
  std::vector<std::string> Options = {};
  std::string Out = "out.3do";
};

RunResult ImportModel(const std::string& dir, const ModelImport& import);

// The usual one: bytes written to dir/name and imported into dir/out.3do with these options.
inline RunResult ImportModel(const std::string& dir, const std::string& name,
                             const std::string& bytes,
                             const std::vector<std::string>& options = {}) {
  return ImportModel(dir, ModelImport{name, bytes, options});
}
