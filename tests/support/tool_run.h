// Runs the built 3dotool for the tests.
#pragma once

#include <string>
#include <vector>

#include "support/sample_objects.h"  // ReadObject, for what the tool writes
#include "support/scenario.h"

// Runs 3dotool with these words in dir; the result holds status, stdout, stderr and dir.
RunResult RunTool(const std::string& dir, const std::vector<std::string>& words);

// Writes bytes to dir/name and imports it into dir/out.3do with these options.
RunResult ImportModel(const std::string& dir, const std::string& name, const std::string& bytes,
                      const std::vector<std::string>& options = {});
