// The worker's second module: the simplifier and the model library, as the desktop tool's
// outside module has them.
#include "engine/outside/module/use_outside.h"
#include "page_libraries.h"

bool PageLibraries(OutsideLibraries& libraries, std::string& /*reason*/) {
  libraries.ReadScene = AssimpReadScene;
  libraries.Simplify = MeshoptSimplify;
  return true;
}
