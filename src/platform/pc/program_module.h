// Shared objects that come with a program and are opened only when first needed, so that the
// libraries they link are not loaded on every start.
#pragma once

#include <string>

// The address of `symbol` in the program's module `file` (a file name, no folder), looked for
// where the program's run path points: beside the program in its build, in its own library
// folder once installed. The module stays open for the rest of the run. Null with a reason when
// the module cannot be opened (it or a library it links is missing) or has no such symbol.
void* ProgramModuleSymbol(const char* file, const char* symbol, std::string& reason);
