// Reading a model in any format the tool knows, judged by the stream's content: the fuzz
// targets' entry as well as the import command's.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/byte_stream.h"

// Fills mesh from the stream, and format with the name of the format it was found to be in.
// False with a reason when the content is no model this tool reads ("not a model this tool
// reads."), is too large for the model library, or has an error.
bool ReadModel(ByteStream& stream, const ReadLimits& limits, IndexedMesh& mesh, std::string& format,
               std::string& reason);
