#include "render/draw_object.h"

#include "geometry/depth_order.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "render/banner.h"
#include "render/projection.h"

namespace {

// One polygon: its points projected and the first repeated at the end, so that the outline
// closes.
void DrawPolygon(const Polygon& p) {
  const int n = UsedPointCount(p);
  if (n == 0) {
    return;
  }
  ScreenPoint vertexList[MaxPoints + 1];
  for (int j = 0; j < n; ++j) {
    vertexList[j] = ProjectPoint(p.Points[j]);
  }
  vertexList[n] = vertexList[0];
  DrawPoly(n + 1, vertexList);
  if (FillMode) {
    FillPoly(n + 1, vertexList);
  }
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
