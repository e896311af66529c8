// The lines of the viewer's help window, in code page 866.
#pragma once

#include <string>
#include <vector>

// The 14 lines in the order they are written; the last names the projection in force.
std::vector<std::string> HelpTextLines(bool Parallel);
