/*
 * Takes the mesh through joining, merging and splitting in place, and on to ReduceToFit only when
 * asked and when those steps leave too many polygons or a face that would not split. Joining comes
 * first because the model's size is measured on the joined points; the tolerance drawn from it
 * serves merging, splitting and reducing alike. A refusal after the first step leaves the mesh
 * altered.
 */
#include "engine/reduction/model_fit.h"

#include <cstdio>

#include "engine/mesh/face_merge.h"
#include "engine/mesh/face_split.h"
#include "engine/mesh/point_join.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/reduction/mesh_reduce.h"

namespace {

std::string Count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

std::string TooManyText(size_t faces, size_t polygons, bool merged) {
  std::string text = Count(faces, "face", "faces");
  if (merged) {
    text += " make " + Count(polygons, "polygon", "polygons") + " after merging";
  }
  return text + "; " + PolygonLimitText() + ". --reduce simplifies the model until it fits.";
}

}  // namespace

bool FitModel(IndexedMesh& mesh, const FitOptions& options,
              const std::function<void(const std::string&)>& report, std::string& reason) {
  // Counted before any step changes the mesh: the later reports and the refusal start from the
  // count as read.
  const size_t faces = FaceCount(mesh);
  if (faces == 0) {
    reason = "no faces; an object of no polygons is not written.";
    return false;
  }
  if (!CheckCoordinateRange(mesh, reason)) {
    return false;
  }
  const JoinCounts joined = JoinCoincidentPoints(mesh);
  report("joined coinciding points: " + std::to_string(joined.Before) + " -> " +
         std::to_string(joined.After));
  const double size = ModelSize(mesh.Points);  // every point is a face's once joined
  // A model of size 200 gets a tolerance of 0.002.
  const double tolerance = size * CoplanarTolerance;
  if (options.Merge) {
    const size_t polygons = MergeCoplanarFaces(mesh, tolerance);
    report("merged coplanar neighbouring faces: " + Count(faces, "face", "faces") + " -> " +
           Count(polygons, "polygon", "polygons"));
  }
  size_t split = 0;
  // A face no polygon can hold is one more thing a reduction makes anew.
  const bool splitWhole = SplitLargeFaces(mesh, tolerance, split, reason);
  if (!splitWhole && !options.Reduce) {
    return false;
  }
  if (split > 0) {
    report("split " + Count(split, "face", "faces") + " of more than " + std::to_string(MaxPoints) +
           " points into convex pieces: " + Count(FaceCount(mesh), "polygon", "polygons"));
  }
  // The count alone does not decide: a face that would not split may remain in a mesh of few
  // enough faces.
  if (splitWhole && FaceCount(mesh) <= static_cast<size_t>(MaxPolygons)) {
    return true;
  }
  if (!options.Reduce) {
    reason = TooManyText(faces, FaceCount(mesh), options.Merge);
    return false;
  }
  double deviation = 0;
  double outline = 0;
  if (!ReduceToFit(mesh, options.Merge, tolerance, options.MostOutline, deviation, outline,
                   reason)) {
    return false;
  }
  // The deviation is a length, so 0.5 on a size of 20 reads 2.5%; a size of 0 reads 0 rather than
  // being divided by.
  report("reduced: " + Count(faces, "face", "faces") + " -> " +
         Count(FaceCount(mesh), "polygon", "polygons") + ", largest deviation " +
         Figure(deviation) + " (" + Figure(size > 0 ? 100 * deviation / size : 0) +
         "% of the model's size), outline within " + PercentText(outline) +
         "% of the model's seen from seven directions");
  // ReduceToFit has already refused what exceeds MostOutline, so with a limit of 0.15 or less this
  // warning does not come up.
  if (outline > WarnedOutlineDifference) {
    report("warning: its outline is " + PercentText(outline) + "% off, more than " +
           PercentText(WarnedOutlineDifference) +
           "%: the object may not be recognisable (--max-deviation P refuses above P%)");
  }
  return true;
}
