// Leaving out the polygons of a simplification that harm its look: a sliver of a region that
// sticks out past the model, or, when there are too many polygons, those missed least.
#pragma once

#include <cstddef>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reduction/model_views.h"

// Leaves faces out of mesh one at a time, each time the one whose leaving out makes its views
// differ least from the model's (model_views.h), for as long as that makes them differ less or
// the mesh has more than `most` faces. The faces kept keep their order; points no face uses
// stay.
void LeaveOutByLook(const ModelViews& model, IndexedMesh& mesh, size_t most);
