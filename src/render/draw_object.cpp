#include "render/draw_object.h"

#include <vector>

#include "geometry/depth_order.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "render/banner.h"
#include "render/projection.h"
#include "render/range_clip.h"

namespace {

// The closed outline of the vertices (the first one repeated at the end) and, with FillMode,
// the fill; nothing for none. The list has room for the repeated point. FillPoly draws the same
// outline in the same colour over its fill, which covers every pixel an outline drawn before
// it would have lit, so with FillMode the outline is drawn only by FillPoly.
void DrawVertices(ScreenPoint* vertexList, int n) {
  if (n == 0) {
    return;
  }
  vertexList[n] = vertexList[0];
  if (FillMode) {
    FillPoly(n + 1, vertexList);
  } else {
    DrawPoly(n + 1, vertexList);
  }
}

// One polygon: its points projected and drawn. A point beyond the 16 bits of a ScreenPoint
// (next to the plane Z = 0) would bend its edges if clamped on its own, so such a polygon is
// projected again before the rounding and cut to that range along its true edges.
void DrawPolygon(const Polygon& p) {
  const int n = UsedPointCount(p);
  ScreenPoint vertexList[MaxPoints + 1];
  bool allFit = true;
  for (int j = 0; j < n; ++j) {
    allFit = ProjectFitting(p.Points[j], vertexList[j]) && allFit;
  }
  if (allFit) {
    DrawVertices(vertexList, n);
    return;
  }
  ExactPoint projected[MaxPoints];
  for (int j = 0; j < n; ++j) {
    projected[j] = ProjectExactly(p.Points[j]);
  }
  std::vector<ScreenPoint> cut = ClipToScreenRange(projected, n);
  const int count = static_cast<int>(cut.size());
  cut.emplace_back();
  DrawVertices(cut.data(), count);
}

}  // namespace

void DrawObject() {
  if (FillMode) {
    EnsureDepthOrder();
  }
  const int count = UsedPolygonCount(TheObject);
  for (int i = 0; i < count; ++i) {
    // An entry never set (the table is all zero before the first object) names no polygon.
    const int number = DepthTable[i].PolyIndex;
    if (number >= 1 && number <= MaxPolygons) {
      DrawPolygon(TheObject.Polygons[number - 1]);
    }
  }
  if (ShowBanner) {
    DrawBanner();
  }
}
