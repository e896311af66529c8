// Whole-program runs in which file permissions hold. The super-user may write anything, so a
// test run as the super-user runs the program as the unprivileged user "nobody" instead.
#pragma once

#include <string>

#include "support/scenario.h"

// A fresh folder the program can write in whoever it runs as.
std::string MakeSharedTempDir();
// RunScenario, as "nobody" when the tests run as the super-user. scenario.Dir should come from
// MakeSharedTempDir; files put there beforehand by the test stay the test's own.
RunResult RunScenarioUnprivileged(const Scenario& scenario);
