// Reading the formats this tool has no reader of its own for (glTF and GLB, 3DS, Collada, FBX and
// the others of the model library), known by their content. The library reads a file whole, so
// it is given at most LargestLibraryInput bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/mesh/indexed_mesh.h"

constexpr size_t LargestLibraryInput = size_t{64} << 20;

// The faces of every mesh of the model, placed as the model's scene places them, each mesh's
// points after the last one's; points and lines are left out. Coordinates go in by their bits.
// format is set to the name the library gives the format it found. False with a reason when
// the library does not know the content or the model has an error.
bool ReadLibraryMesh(const uint8_t* bytes, size_t size, IndexedMesh& mesh, std::string& format,
                     std::string& reason);
