// A model from reading to writing: its points, and its faces as lists of point numbers, in file
// order. This is the one form in which a model of any size is held, so it keeps nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/object3d.h"

struct IndexedMesh {
  std::vector<Point3> Points;
  std::vector<uint32_t> OverRange;  // the points (ascending) with a coordinate rounded beyond
                                    // the largest an object holds, which then holds that largest
  std::vector<uint32_t> Corners;    // the point numbers of every face, one face after another
  std::vector<uint32_t> FaceEnds;   // face i's corners end before FaceEnds[i]
  std::vector<uint32_t> FaceLines;  // the line each face starts on (1-based); empty when the
                                    // format has no lines
  size_t PointsRead = 0;  // of a reader that joined coinciding points as it read: the points it
                          // read, repeats included; 0 for one that did not
};

inline size_t FaceCount(const IndexedMesh& mesh) {
  return mesh.FaceEnds.size();
}
inline size_t FaceBegin(const IndexedMesh& mesh, size_t face) {
  return face == 0 ? 0 : mesh.FaceEnds[face - 1];
}
inline size_t FaceSize(const IndexedMesh& mesh, size_t face) {
  return mesh.FaceEnds[face] - FaceBegin(mesh, face);
}

// How much a reader may read before it refuses.
struct ReadLimits {
  size_t MostFaces = std::numeric_limits<size_t>::max();  // refused at the face after these
  // A model of four dimensions: its fourth coordinate dropped, not seen in perspective.
  bool DropFourthAxis = false;
};

// The most points or corners a mesh numbers (its numbers are 32 bits).
constexpr size_t MostMeshNumbers = std::numeric_limits<uint32_t>::max() - 1;

// "face 7 (line 12)", or "face 7" when line is 0; face counts from 0.
std::string FacePlace(size_t face, unsigned long line);
// The same of the mesh's face, "face 7" when the mesh has no lines.
std::string FacePlace(const IndexedMesh& mesh, size_t face);

// "an object holds at most 30 polygons" and "a polygon holds at most 11", for the refusals.
std::string PolygonLimitText();
std::string PointLimitText();

// "more than 30 faces: " what "; an object holds at most 30 polygons.", a refusal for a model
// of more faces than most.
std::string TooManyFacesText(size_t most, const std::string& what);

// The refusal of face `most` (counted from 0, on that line; 0 for a format without lines), the
// first past the most the limits allow.
std::string FaceTooManyText(size_t most, unsigned long line);

// Ends the face whose corners were appended since the last: false with a reason when the
// limits or the mesh's numbers are passed. line is 0 for a format without lines.
bool EndFace(IndexedMesh& mesh, unsigned long line, const ReadLimits& limits, std::string& reason);

// False with a reason naming the first face that uses a coordinate beyond the object's range.
bool CheckCoordinateRange(const IndexedMesh& mesh, std::string& reason);

// False with a reason naming the face when the mesh has more faces than an object has polygons
// or a face has more points than a polygon holds.
bool CheckMeshLimits(const IndexedMesh& mesh, std::string& reason);
