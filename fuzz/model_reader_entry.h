// What the model-reader fuzz targets do with one input, shared with the regression tests that
// replay the inputs they found: the bytes as a file of one exchange format, read by the tool's
// own reader and, when that takes them, brought into an object, written out again in the same
// format and read back, which must give the very same object. A fault aborts.
#pragma once

#include <cstdint>
#include <vector>

enum class ModelFormat { Obj, Off };

void ExerciseModelReader(ModelFormat format, const std::vector<uint8_t>& bytes);
