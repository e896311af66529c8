// The module's one exported symbol, which the tool's program looks up when it opens it.
#include <type_traits>

#include "engine/outside/module/use_outside.h"

extern "C" __attribute__((visibility("default"))) bool TessaloomOutsideLibraries(
    int version, OutsideLibraries* libraries) {
  if (version != OutsideLibrariesVersion) {
    return false;
  }
  libraries->ReadScene = AssimpReadScene;
  libraries->Simplify = MeshoptSimplify;
  return true;
}

// Checked here against the type the program calls it by.
static_assert(std::is_same<decltype(&TessaloomOutsideLibraries), OutsideLibrariesEntry>::value,
              "the entry has the type the program calls it by");
