/*
 * Builds the report on an object file that has already been read. DescribeObjectFile looks at the
 * load's verdict first: a refused file gets the single line of RefusalText, an accepted one its
 * counts, extents, centroid and projection depth, with the texts of ObjectFileWarnings last.
 * Coordinates are turned from Real48 into doubles before they are compared or printed.
 */
#include "3dotool/object_info.h"

#include <algorithm>

#include "engine/writing/number_text.h"
#include "engine/writing/viewer_placement.h"
#include "platform/pc/escaped_text.h"

namespace {

struct Range {
  double Low = 0, High = 0;
};

std::string RangeText(const char* axis, const Range& r) {
  return std::string(axis) + " " + ShortestText(r.Low) + " to " + ShortestText(r.High);
}

std::string PointText(const Point3& p) {
  return "X " + ShortestText(Real48ToDouble(p.X)) + ", Y " + ShortestText(Real48ToDouble(p.Y)) +
         ", Z " + ShortestText(Real48ToDouble(p.Z));
}

// The bounding box line; "none" when the object has no point.
std::string BoundingBoxText(const Object3D& object) {
  Range range[3];
  bool any = false;
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    const Polygon& polygon = object.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      const Point3& p = polygon.Points[j];
      const double values[3] = {Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z)};
      for (int a = 0; a < 3; ++a) {
        // The first point sets both ends, later ones widen them: X values 5, 7 and 6 give 5 to 7.
        // Starting from the initial zeros would give 0 to 7.
        range[a].Low = any ? std::min(range[a].Low, values[a]) : values[a];
        range[a].High = any ? std::max(range[a].High, values[a]) : values[a];
      }
      // Set only after all three axes are done; inside the axis loop, Y and Z of the first point
      // would be compared with the initial zeros.
      any = true;
    }
  }
  // Without points the ranges are still zero and would read as a real box at the origin.
  if (!any) {
    return "none (no points)";
  }
  return RangeText("X", range[0]) + ", " + RangeText("Y", range[1]) + ", " +
         RangeText("Z", range[2]);
}

}  // namespace

std::string RefusalText(const ObjectFileLoad& load) {
  return "the editor refuses this file: " + load.Reason + " " + load.Detail;
}

std::vector<std::string> ObjectFileWarnings(const ObjectFileRead& read) {
  std::vector<std::string> warnings;
  if (read.Longer) {
    warnings.push_back("longer than " + std::to_string(ObjectFileSize) +
                       " bytes; the bytes after them are ignored.");
  }
  return warnings;
}

std::string DescribeObjectFile(const std::string& name, const ObjectFileRead& read) {
  // Leaving here keeps the object of a refused load out of the report.
  if (!read.Load.Accepted) {
    return EscapeControls(name) + ": " + RefusalText(read.Load) + "\n";
  }
  const Object3D& object = read.Load.Object;
  std::string text =
      EscapeControls(name) + ": " + std::to_string(read.Bytes) + " bytes of an object record\n";
  text += "polygons: " + std::to_string(object.PolygonCount) + "\n";
  int points = 0;
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    // The polygon's line shows the count as stored, while the total adds the used count, so the
    // total can be lower than the sum of the lines.
    const int count = object.Polygons[i].PointCount;
    text += "  polygon " + std::to_string(i + 1) + ": " + std::to_string(count) + " points\n";
    points += UsedPointCount(object.Polygons[i]);
  }
  text += "points: " + std::to_string(points) + " in all\n";
  text += "bounding box: " + BoundingBoxText(object) + "\n";
  if (points > 0) {
    text += "centroid: " + PointText(CentroidOf(object)) + "\n";
  }
  text +=
      "projection depth on load: " + ShortestText(Real48ToDouble(LoadedProjectionDepth(object))) +
      "\n";
  for (const std::string& warning : ObjectFileWarnings(read)) {
    text += "warning: " + warning + "\n";
  }
  return text;
}
