// The processor cores a process may run on.
#pragma once

#include <cstddef>

// The cores the system lets this process run on, at least 1: a process may be held to fewer
// than the machine has, which the standard library's count does not see.
size_t CoresAllowed();
