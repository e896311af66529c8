// Numbers as the tool writes them.
#pragma once

#include <string>

// The shortest decimal that reads back as exactly this double ("0.1", "-2", "1e+30"); a
// negative zero is written "0".
std::string ShortestText(double value);
