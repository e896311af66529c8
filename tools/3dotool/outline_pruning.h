// Leaving out the polygons of a simplification that harm its outline: a sliver of a region that
// sticks out past the model, or, when there are too many polygons, those the outline misses
// least.
#pragma once

#include <cstddef>

#include "3dotool/indexed_mesh.h"
#include "3dotool/silhouette.h"

// Leaves faces out of mesh one at a time, each time the one whose leaving out makes the
// outline differ least from the model's, for as long as that makes it differ less or the mesh
// has more than `most` faces. The faces kept keep their order; points no face uses stay.
void LeaveOutByOutline(const Silhouettes& model, IndexedMesh& mesh, size_t most);
