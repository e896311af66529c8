// The libraries outside the project that 3dotool takes in, in a module of their own that the
// tool's program opens at their first use (outside_libraries.h): the model library (assimp)
// reads the formats the tool has no reader of its own for, meshoptimizer simplifies a model too
// large to fit. Only this module links them; the tool, the editor and the web page do not.
#pragma once

#include "engine/outside/outside_libraries.h"

// The model library's reading, as OutsideLibraries::ReadScene.
bool AssimpReadScene(const char* path, LibraryMeshSink& sink, std::string& format,
                     std::string& reason);

// meshoptimizer's simplification, as OutsideLibraries::Simplify.
size_t MeshoptSimplify(const uint32_t* corners, size_t count, const float* positions, size_t points,
                       size_t targetCorners, bool sloppy, uint32_t* out);
