// What the tool's commands take from libraries outside the project, installed by the program that
// links them (3dotool/outside/use_outside.h): the reading of the formats the tool has no reader
// of its own for, and the simplification behind --reduce. A build without them (the web page)
// installs nothing; those formats are then not models the tool reads, and --reduce is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "3dotool/indexed_mesh.h"

struct OutsideLibraries {
  // As ReadLibraryMesh (library_reader.h).
  bool (*ReadMesh)(const uint8_t* bytes, size_t size, IndexedMesh& mesh, std::string& format,
                   std::string& reason) = nullptr;
  // Simplifies the triangles of count corners over points positions (x, y, z each) to at most
  // targetCorners corners written to out (room for count); the number of corners written, more
  // than targetCorners when the simplifier stops short of it.
  size_t (*Simplify)(const uint32_t* corners, size_t count, const float* positions, size_t points,
                     size_t targetCorners, bool sloppy, uint32_t* out) = nullptr;
};

void InstallOutsideLibraries(const OutsideLibraries& libraries);
const OutsideLibraries& InstalledOutsideLibraries();
