// The libraries outside the project that 3dotool takes in, installed for the tool's commands
// (outside_libraries.h): the model library (assimp) reads the formats the tool has no reader of
// its own for, meshoptimizer simplifies a model too large to fit. Only the tool's program, its
// tests and its fuzz targets link them; the editor and the web page do not.
#pragma once

#include <cstddef>
#include <cstdint>

// Installs both.
void UseOutsideLibraries();

// meshoptimizer's simplification, as OutsideLibraries::Simplify.
size_t MeshoptSimplify(const uint32_t* corners, size_t count, const float* positions, size_t points,
                       size_t targetCorners, bool sloppy, uint32_t* out);
