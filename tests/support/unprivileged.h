// Whole-program runs in which file permissions hold. The super-user may write anything, so a
// test run as the super-user runs the program as the unprivileged user "nobody" instead.
#pragma once

#include <string>
#include <vector>

#include "support/scenario.h"

// A fresh folder the program can write in whoever it runs as.
std::string MakeSharedTempDir();
// RunScenario, as "nobody" when the tests run as the super-user. scenario.Dir should come from
// MakeSharedTempDir; files put there beforehand by the test stay the test's own.
RunResult RunScenarioUnprivileged(const Scenario& scenario);
// RunProgram, as "nobody" when the tests run as the super-user.
RunResult RunProgramUnprivileged(const std::vector<std::string>& args, const std::string& dir);
// Makes the file the unprivileged runs' own (nothing to do when the tests are not the
// super-user's: the runs are then the tests' own user's).
void GiveToUnprivileged(const std::string& path);
