/*
 * Runs the registered cleanups, the last registered first, then flushes the console streams and
 * ends the process with the given status.
 */
#include "platform/halt.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<void (*)()>& Cleanups() {
  static std::vector<void (*)()> cleanups;
  return cleanups;
}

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
  std::exit(status);
}
