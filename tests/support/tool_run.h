// Runs the built 3dotool for the tests.
#pragma once

#include <string>
#include <vector>

#include "model/object3d.h"
#include "support/scenario.h"

// Runs 3dotool with these words in dir; the result holds status, stdout, stderr and dir.
RunResult RunTool(const std::string& dir, const std::vector<std::string>& words);

// The object in an object file written by the tool; fails the test when it is not 6002 bytes.
Object3D ReadObject(const std::string& path);
