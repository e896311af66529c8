// The object file named on the command line, handed from the launcher to the program.
#pragma once

#include <string>

// The name to load at start, relative to the current folder; empty when none was named.
const std::string& StartFile();
void SetStartFile(const std::string& name);
