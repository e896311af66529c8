// Reading a model in any format the tool knows, judged by the stream's content: the fuzz
// targets' entry as well as the import command's.
#pragma once

#include <string>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/upright.h"
#include "engine/reading/byte_stream.h"

// The file a stream is read from, for the model library, which reads a model by its file's
// name; and the files the library read for it (the model's own, a glTF's buffers), which are as
// much the command's inputs as the model.
struct ModelFile {
  std::string Path;
  std::vector<std::string> AlsoRead;
  UpAxis Up = UpAxis::Y;  // up in the model, by its format or its own word
};

// Fills mesh from the stream, and format with the name of the format it was found to be in: one
// of the tool's own formats by content, or else, given the stream's file, a format the model
// library reads. False with a reason when the content is no model this tool reads ("not a
// model this tool reads."), or has an error.
bool ReadModel(ByteStream& stream, const ReadLimits& limits, IndexedMesh& mesh, std::string& format,
               std::string& reason, ModelFile* file = nullptr);
