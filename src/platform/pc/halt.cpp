/*
 * Halt runs the registered cleanups, newest first, then calls the handler, which may leave by an
 * exception; otherwise the process exits.
 */
#include "platform/pc/halt.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<void (*)()>& Cleanups() {
  // Built on first use, so registration also works during static initialisation.
  static std::vector<void (*)()> cleanups;
  return cleanups;
}

void (*HaltHandler)(int status) = nullptr;

}  // namespace

void AtHalt(void (*cleanup)()) {
  Cleanups().push_back(cleanup);
}

void Halt(int status) {
  for (auto it = Cleanups().rbegin(); it != Cleanups().rend(); ++it) {
    (*it)();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  if (HaltHandler != nullptr) {
    HaltHandler(status);
  }
  std::exit(status);
}

void SetHaltHandler(void (*handler)(int status)) {
  HaltHandler = handler;
}
