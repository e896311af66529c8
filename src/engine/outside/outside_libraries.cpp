/*
 * Keeps one process-wide record of the loader, the libraries it gave and why it could not.
 * Installing a loader clears the record, and the first use after that runs it.
 */
#include "engine/outside/outside_libraries.h"

namespace {

struct Installed {
  OutsideLoader Load = nullptr;
  bool Tried = false;
  OutsideLibraries Libraries;
  std::string WhyNot;
};

Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

}  // namespace

void InstallOutsideLoader(OutsideLoader load) {
  Installed& installed = TheInstalled();
  installed = Installed{};
  installed.Load = load;
}

const OutsideLibraries& OutsideLibrariesInUse() {
  Installed& installed = TheInstalled();
  if (!installed.Tried && installed.Load != nullptr) {
    // Set before the loader runs, so a failed load is not tried again.
    installed.Tried = true;
    if (!installed.Load(installed.Libraries, installed.WhyNot)) {
      // Drops anything a failed loader had already filled in.
      installed.Libraries = OutsideLibraries{};
    }
  }
  return installed.Libraries;
}

const std::string& WhyNoOutsideLibraries() {
  return TheInstalled().WhyNot;
}
