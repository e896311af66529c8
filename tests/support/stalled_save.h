// Saves held half way, for the tests of what interrupts one: the stall of the tests' builds of
// the programs (tests/knobs), asked for in the environment, and the save's temporary file,
// watched for from outside.
#pragma once

#include <cstdint>
#include <string>

#include "support/scenario.h"

// The environment in which every save of the tests' builds stops for a minute half way.
extern const Environment SaveStalled;

// The name of a save's temporary file in dir once it holds at least bytes; empty when none does
// within about 20 seconds.
std::string AwaitTemporaryFile(const std::string& dir, uintmax_t bytes);
