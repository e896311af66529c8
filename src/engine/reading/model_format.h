// Which format a model file is in, known by its first bytes rather than by its name.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ModelFormat { Unknown, Obj, Off, TextStl, BinaryStl, Ply, Library };

// How many first bytes SniffModelFormat looks at, when the file has them.
constexpr size_t SniffedBytes = 4096;

// The format the first bytes of a file (count of them, at most SniffedBytes) show; size is the
// file's whole length, -1 when not known (a binary STL is known only by it). Bytes of none of
// the tool's own formats are Library, for the model library to try; none at all are Unknown. A
// header of one of the tool's own formats decides, whatever bytes follow it.
ModelFormat SniffModelFormat(const uint8_t* start, size_t count, long long size);

// "OBJ", "OFF", "text STL", "binary STL", "PLY", ...
const char* ModelFormatName(ModelFormat format);
