// How much a simplification of a model looks like it: the two are seen from a few directions
// all round, each view a small picture of the depth of the nearest surface at each pixel, and
// the pictures compared. Unlike the largest deviation, which a hull that swallows the model
// scores well on, this tells a propeller from a diamond, and an open box from a closed one.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// A view's side in pixels: enough for a part of a model to count.
constexpr int ViewPixels = 64;

// The depth of the nearest surface at each pixel, row after row, towards the eye; Empty where
// nothing is seen.
using DepthPicture = std::vector<float>;
constexpr float Empty = -1e30f;

// A depth difference of this part of the views' side counts as much as a surface missing.
constexpr double ViewDepthScale = 0.15;

// The model from each direction, on squares that hold its whole box.
struct ModelViews {
  std::vector<DepthPicture> Seen;  // one per direction
  std::vector<double> Low;         // per direction: the square's lower corner (u, v)
  double Side = 0;                 // the squares' side, a length of the model
};

// The model from fourteen directions: both ways along the axes and along the diagonals of a
// cube.
ModelViews ViewsOf(const IndexedMesh& model);

// Each face of another mesh alone as the model's views would show it: for each face, a picture
// per direction.
std::vector<std::vector<DepthPicture>> FaceViews(const ModelViews& model, const IndexedMesh& other);

// How much other pictures (one per direction) differ from the model's, averaged over the
// directions: at each pixel where either shows something, 1 when only one does, else the
// difference of their depths over ViewDepthScale of the views' side, at most 1; summed and divided
// by the number of those pixels. 0 for the same views, 1 for views that do not meet.
double LookDifference(const ModelViews& model, const std::vector<DepthPicture>& seen);

// The same of another mesh.
double LookDifference(const ModelViews& model, const IndexedMesh& other);

// The part of the model's outline that another mesh misses or adds, seen from the seven
// directions both ways (the outline is the same either way): for each, the pixels where one of
// the two shows something and the other nothing, over those where either does; averaged.
double OutlineDifference(const ModelViews& model, const IndexedMesh& other);
