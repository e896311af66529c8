// Which faces of a model can be seen from outside it: those that make its look. Faces inside
// a bore or a cavity, or on parts within others, can be left out when a few polygons stand for
// the model.
#pragma once

#include <vector>

#include "engine/mesh/indexed_mesh.h"

// For each face, whether it is the nearest to the eye at some pixel of a small picture of the
// model from one of 14 directions all round (those of a cube's sides and corners from its
// centre). A face smaller than a pixel is taken at its centre's pixel.
std::vector<bool> FacesSeenFromOutside(const IndexedMesh& mesh);
