#include "platform/pc/program_module.h"

#include <dlfcn.h>

void* ProgramModuleSymbol(const char* file, const char* symbol, std::string& reason) {
  // Every symbol bound now, so that a library missing underneath fails here, with its name,
  // and not at the first call into it.
  void* module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* error = dlerror();
    reason = error != nullptr ? error : std::string(file) + " cannot be opened";
    return nullptr;
  }
  dlerror();
  void* address = dlsym(module, symbol);
  if (address == nullptr) {
    const char* error = dlerror();
    reason = error != nullptr ? error : std::string(file) + " has no " + symbol;
  }
  return address;
}
