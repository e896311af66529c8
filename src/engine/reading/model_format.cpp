/*
 * Picks a reader for a file from its first bytes and its length by trying the rows of a constant
 * table in order. The row found holds both the recognition that matched and the reader to call
 * next. Rows live as long as the program, so callers may keep the pointer.
 */
#include "engine/reading/model_format.h"

#include <iterator>

#include "engine/reading/obj_reader.h"
#include "engine/reading/off_reader.h"
#include "engine/reading/ply_reader.h"
#include "engine/reading/stl_reader.h"

namespace {

// A binary STL's header is any bytes, so that it is known first, by its length.
constexpr ModelFormat Formats[] = {
    {"binary STL", ".stl", LooksLikeBinaryStl, ReadBinaryStlMesh},
    {"PLY", ".ply", LooksLikePly, ReadPlyMesh},
    {"text STL", ".stl", LooksLikeTextStl, ReadTextStlMesh},
    {"OBJ", ".obj", LooksLikeObj, ReadObjMesh},
    {"OFF", ".off", LooksLikeOff, ReadOffMesh},
};

}  // namespace

const ModelFormat* ModelFormatsBegin() {
  return std::begin(Formats);
}

const ModelFormat* ModelFormatsEnd() {
  // One past the last row: a bound to compare with, not to be dereferenced.
  return std::end(Formats);
}

const ModelFormat* RecognizeModelFormat(const uint8_t* start, size_t count, long long size) {
  const ModelStart model = StartOf(start, count, size);
  for (const ModelFormat& format : Formats) {
    if (format.Recognize(model)) {
      return &format;
    }
  }
  return nullptr;
}
