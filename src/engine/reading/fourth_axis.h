// A model of four dimensions (4-D OFF) as a three-dimensional one: seen in perspective from a
// point on its fourth axis, as a viewer of such models first shows it (the far side of a
// tesseract a smaller cube inside the near one), or with the fourth coordinate dropped.
#pragma once

#include <string>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// Appends the points given by xyzw (x, y, z, w each) to mesh. In perspective, the eye is on the
// fourth axis through the points' centre, beyond the nearest of them by half their depth along
// it, and each point is drawn towards the centre as it is farther. False with a reason when a
// coordinate seen so is beyond what this tool reads.
bool AddFourDimensionalPoints(const std::vector<double>& xyzw, bool dropFourth, IndexedMesh& mesh,
                              std::string& reason);
