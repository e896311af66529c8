// Fitting a model read from an exchange format into what an object holds, step by step: points
// that coincide joined, coplanar neighbouring faces merged, faces of too many corners split,
// and, when asked, the model simplified until it fits.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/mesh/indexed_mesh.h"

// Points within this part of the model's size (the diagonal of its bounding box) of a plane lie
// in it; corners within it of a straight line lie on it.
constexpr double CoplanarTolerance = 1e-5;

// Above this part of its outline missed or added, a reduced model may not be recognised: it is
// written all the same, with a warning.
constexpr double WarnedOutlineDifference = 0.15;

struct FitOptions {
  bool Merge = true;    // merge coplanar neighbouring faces
  bool Reduce = false;  // simplify a model that does not fit otherwise
  // The most of its outline a reduction may miss or add (a part of 1), refused above it.
  double MostOutline = std::numeric_limits<double>::infinity();
};

// Fits the mesh as read; each step's counts go to report, a line each. False with a reason when
// the model has no faces, a face uses a coordinate beyond the object's range, a face of too
// many corners cannot be split, or more polygons remain than an object holds.
bool FitModel(IndexedMesh& mesh, const FitOptions& options,
              const std::function<void(const std::string&)>& report, std::string& reason);
