// Reading the formats this tool has no reader of its own for (glTF and GLB, 3DS, Collada, FBX and
// the others of the model library), known by the library by the file's name and content. The
// library reads a model by its path, so that the files it names beside it are found.
#pragma once

#include <string>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/upright.h"

// What the library told of a model besides its faces.
struct LibraryRead {
  std::string Format;               // the name the library gives the format it found
  std::vector<std::string> Opened;  // every file it opened for the model, read or not
  UpAxis Up = UpAxis::Y;
};

// The faces of every mesh of the model at path, placed as the model's scene places them, each
// mesh's points after the last one's; points and lines are left out. Coordinates go in by their
// bits. False with a reason when the library does not know the file or the model has an error.
bool ReadLibraryMesh(const std::string& path, IndexedMesh& mesh, LibraryRead& read,
                     std::string& reason);
