/*
 * Words the refusals that name a face or a limit, and holds the checks that give them. EndFace
 * closes faces one by one while a model is read, keeping the corner ends and lines in step; the
 * two Check functions go over a finished mesh in face order and stop at the first face at fault.
 */
#include "engine/mesh/indexed_mesh.h"

#include <algorithm>

std::string FacePlace(size_t face, unsigned long line) {
  std::string place = "face " + std::to_string(face + 1);
  if (line > 0) {
    place += " (line " + std::to_string(line) + ")";
  }
  return place;
}

std::string FacePlace(const IndexedMesh& mesh, size_t face) {
  // A face without a recorded line passes 0, which leaves the line out of the text.
  return FacePlace(face, face < mesh.FaceLines.size() ? mesh.FaceLines[face] : 0);
}

std::string PolygonLimitText() {
  return "an object holds at most " + std::to_string(MaxPolygons) + " polygons";
}

std::string PointLimitText() {
  return "a polygon holds at most " + std::to_string(MaxPoints);
}

std::string TooManyFacesText(size_t most, const std::string& what) {
  return "more than " + std::to_string(most) + " faces: " + what + "; " + PolygonLimitText() + ".";
}

std::string FaceTooManyText(size_t most, unsigned long line) {
  // The limit is also the number, from 0, of the first face past it: with most 30, the text names
  // face 31.
  return TooManyFacesText(most, FacePlace(most, line) + " is one too many");
}

bool EndFace(IndexedMesh& mesh, unsigned long line, const ReadLimits& limits, std::string& reason) {
  const size_t face = mesh.FaceEnds.size();
  if (face >= limits.MostFaces) {
    reason = FaceTooManyText(limits.MostFaces, line);
    return false;
  }
  // Checked before the count is narrowed to 32 bits below. On either refusal no face is added, but
  // its corners stay in the mesh.
  if (mesh.Corners.size() > MostMeshNumbers) {
    reason = "more corners than this tool numbers (" + std::to_string(MostMeshNumbers) + ").";
    return false;
  }
  mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  // FaceLines is looked up by face number, so a reader must give a line for every face or for
  // none.
  if (line > 0) {
    mesh.FaceLines.push_back(static_cast<uint32_t>(line));
  }
  return true;
}

bool CheckCoordinateRange(const IndexedMesh& mesh, std::string& reason) {
  if (mesh.OverRange.empty()) {
    return true;
  }
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
      // The search relies on OverRange being ascending. A point that no face uses is never looked
      // up, so it does not refuse the mesh.
      if (std::binary_search(mesh.OverRange.begin(), mesh.OverRange.end(), mesh.Corners[c])) {
        reason = FacePlace(mesh, f) +
                 " has a coordinate beyond the largest an object holds (about 1.7e38).";
        return false;
      }
    }
  }
  return true;
}

bool CheckMeshLimits(const IndexedMesh& mesh, std::string& reason) {
  const size_t faces = FaceCount(mesh);
  for (size_t f = 0; f < faces; ++f) {
    // Tested inside the loop so that an earlier face with too many points is reported before the
    // surplus of faces.
    if (f >= static_cast<size_t>(MaxPolygons)) {
      reason = "more than " + std::to_string(MaxPolygons) + " faces (" + std::to_string(faces) +
               "); " + PolygonLimitText() + ", and " + FacePlace(mesh, f) + " is one too many.";
      return false;
    }
    if (FaceSize(mesh, f) > static_cast<size_t>(MaxPoints)) {
      reason = FacePlace(mesh, f) + " has " + std::to_string(FaceSize(mesh, f)) + " points; " +
               PointLimitText() + ".";
      return false;
    }
  }
  return true;
}
