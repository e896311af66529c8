// The worker's first module: the simplifier alone. The model library's formats are then not
// models it reads, and the worker turns to the module that has the library.
#include "engine/outside/module/use_outside.h"
#include "page_libraries.h"

bool PageLibraries(OutsideLibraries& libraries, std::string& /*reason*/) {
  libraries.Simplify = MeshoptSimplify;
  return true;
}
