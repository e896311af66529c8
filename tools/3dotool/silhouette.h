// How much of a model's outline a simplification of it keeps: the two are seen from a few
// directions, each as a small picture of which pixels they cover, and the pictures compared.
// Unlike the largest deviation, which a hull that swallows the model scores well on, this tells
// a propeller from a diamond.
#pragma once

#include <bitset>
#include <vector>

#include "3dotool/indexed_mesh.h"

// A picture's side: enough for a part of a model to count.
constexpr int OutlinePixels = 64;

// Which pixels of a picture are covered, row after row.
using OutlinePicture = std::bitset<OutlinePixels * OutlinePixels>;

// The covered pixels of a model from each direction, on squares that hold its whole box.
struct Silhouettes {
  std::vector<OutlinePicture> Covered;  // one picture per direction
  std::vector<double> Low;              // per direction: the square's lower corner (u, v)
  double Side = 0;                      // the squares' side, a length of the model
};

// The model's outline from seven directions (the axes and the diagonals of a cube).
Silhouettes SilhouettesOf(const IndexedMesh& model);

// Each face of another mesh as the model's pictures show it: for each face, a picture per
// direction.
std::vector<std::vector<OutlinePicture>> FaceOutlines(const Silhouettes& model,
                                                      const IndexedMesh& other);

// The part of the model's outline that other pictures (one per direction) miss or add,
// averaged over the directions: for each, the pixels covered by one of the two and not the
// other, over the pixels covered by either. 0 for the same outline, 1 for outlines that do not
// meet.
double OutlineDifference(const Silhouettes& model, const std::vector<OutlinePicture>& seen);

// The same of another mesh.
double OutlineDifference(const Silhouettes& model, const IndexedMesh& other);
