/*
 * Keeps one process-wide set of library functions, empty until one is installed, and passes model
 * reading on to it.
 */
#include "3dotool/outside_libraries.h"

#include "3dotool/library_reader.h"

namespace {

OutsideLibraries Installed;

}  // namespace

void InstallOutsideLibraries(const OutsideLibraries& libraries) {
  Installed = libraries;
}

const OutsideLibraries& InstalledOutsideLibraries() {
  return Installed;
}

bool ReadLibraryMesh(const uint8_t* bytes, size_t size, IndexedMesh& mesh, std::string& format,
                     std::string& reason) {
  // With no reader installed, mesh comes back empty and format is left untouched.
  if (Installed.ReadMesh == nullptr) {
    mesh = IndexedMesh{};
    reason = "not a model this tool reads.";
    return false;
  }
  return Installed.ReadMesh(bytes, size, mesh, format, reason);
}
