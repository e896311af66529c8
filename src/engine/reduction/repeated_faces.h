// The faces of a mesh that add no surface of their own: those of fewer than three distinct
// points, and the repeats of a face. The simplifier is given neither: repeats do not wear away
// as it joins points, and a model of them alone leaves it nothing to reach its target with.
#pragma once

#include <cstddef>

#include "engine/mesh/indexed_mesh.h"

// Leaves out of the mesh every face of fewer than three distinct points and every face that
// repeats an earlier one (the same points in the same cyclic order, from any of them; a face
// turned the other way is another, the back of a two-sided sheet). The faces kept stay in their
// order with their lines. Returns how many were left out.
size_t LeaveOutRepeatedFaces(IndexedMesh& mesh);
