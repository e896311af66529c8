// The formats the tool reads itself, in a table: each by its name, its usual extensions, the
// recognition of its content and its reader, the last two beside each other in its reader's
// file. A file that none of them recognises is the model library's to try.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/byte_stream.h"
#include "engine/reading/model_start.h"

struct ModelFormat {
  const char* Name;        // "OBJ", "text STL", ...: what the import tells it read
  const char* Extensions;  // ".obj", or more separated by blanks: what such files are called
  bool (*Recognize)(const ModelStart& start);
  bool (*Read)(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh, std::string& reason);
};

// What the import tells it read of a file the model library recognised without naming it.
constexpr char LibraryFormatName[] = "a format of the model library";

// The table, in the order the recognitions are tried: the first that takes a start decides.
const ModelFormat* ModelFormatsBegin();
const ModelFormat* ModelFormatsEnd();

// The format of the file whose first count bytes (at most SniffedBytes) these are; size is its
// whole length, -1 when not known (a binary STL is known only by it). Null when it is none of
// the table's.
const ModelFormat* RecognizeModelFormat(const uint8_t* start, size_t count, long long size);
