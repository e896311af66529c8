/*
 * Passes the reduction to one of meshoptimizer's two simplifiers: sloppy gives up the mesh's
 * topology to get nearer the target. Points are packed three floats each, and the error limit is
 * relative to the mesh's size.
 */
#include <meshoptimizer.h>

#include "engine/outside/module/use_outside.h"

size_t MeshoptSimplify(const uint32_t* corners, size_t count, const float* positions, size_t points,
                       size_t targetCorners, bool sloppy, uint32_t* out) {
  return sloppy ? meshopt_simplifySloppy(out, corners, count, positions, points, 3 * sizeof(float),
                                         targetCorners, 1.0f, nullptr)
                : meshopt_simplify(out, corners, count, positions, points, 3 * sizeof(float),
                                   targetCorners, 1.0f, 0, nullptr);
}
