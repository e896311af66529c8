// 3dotool info FILE: what an object file holds and how the editor would take it.
#include <algorithm>
#include <cstdio>

#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/number_text.h"
#include "3dotool/object_file.h"
#include "3dotool/tool_messages.h"
#include "3dotool/viewer_placement.h"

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
        range[a].Low = any ? std::min(range[a].Low, values[a]) : values[a];
        range[a].High = any ? std::max(range[a].High, values[a]) : values[a];
      }
      any = true;
    }
  }
  if (!any)
    return "none (no points)";
  return RangeText("X", range[0]) + ", " + RangeText("Y", range[1]) + ", " +
         RangeText("Z", range[2]);
}

void PrintObject(const std::string& name, const ObjectFileRead& read) {
  const Object3D& object = read.Object;
  std::printf("%s: %zu bytes of an object record\n", name.c_str(), read.Bytes);
  std::printf("polygons: %u\n", object.PolygonCount);
  int points = 0;
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    const int count = object.Polygons[i].PointCount;
    std::printf("  polygon %d: %d points\n", i + 1, count);
    points += UsedPointCount(object.Polygons[i]);
  }
  std::printf("points: %d in all\n", points);
  std::printf("bounding box: %s\n", BoundingBoxText(object).c_str());
  if (points > 0)
    std::printf("centroid: %s\n", PointText(CentroidOf(object)).c_str());
  std::printf("projection depth on load: %s\n",
              ShortestText(Real48ToDouble(LoadedProjectionDepth(object))).c_str());
  for (const std::string& warning : ObjectFileWarnings(read))
    std::printf("warning: %s\n", warning.c_str());
}

}  // namespace

int RunInfo(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words, {}, {}, 1, split, reason))
    return ReportUsageError("info: " + reason);
  ObjectFileRead read;
  if (!ReadObjectFile(split.Files[0], read, reason))
    return ReportFileError(split.Files[0], reason);
  PrintObject(split.Files[0], read);
  return ExitOk;
}
