/*
 * Fills TheObject in place from typed answers: the polygon count, then for each polygon a point
 * count and that many coordinate triples. Each count is cut to its maximum before it bounds a
 * loop, which keeps large answers from indexing past the arrays. AdoptObject comes last, when the
 * coordinates are all in.
 */
#include "app/create_dialog.h"

#include <string>

#include "geometry/adopt_object.h"
#include "model/object3d.h"
#include "platform/graph/graph.h"
#include "screenkit/input_boxes.h"

namespace {

// Drawn in whatever colour the main menu left current (blue), as the dialog sets none.
void DrawCreationScreen() {
  ClearDevice();
  // Bar paints with the current fill style, so the style has to be set first; each text line
  // likewise takes the latest text style.
  SetFillStyle(SolidFill, 7);
  Bar(0, 200, GetMaxX(), GetMaxY());
  SetTextStyle(ComplexFont, HorizDir, 3);
  OutTextXY(GetMaxX() / 2 - 200, 210, "Object Creation Mode ");
  SetTextStyle(ComplexFont, HorizDir, 2);
  OutTextXY(30, 250, "Use SPACES to seperate coordinates of a point,");
  OutTextXY(30, 270, "e.g. : Instead of  (23,4.5,-17)  enter   23 4.5 -17 .");
}

void AskPolygon(int number, Polygon& polygon) {
  InputInteger(PointCountPrompt(number), polygon.PointCount, 1);
  // A typed 15 becomes 11, so the highest index used below is 10.
  if (polygon.PointCount > MaxPoints) {
    polygon.PointCount = MaxPoints;
  }
  for (int j = 1; j <= polygon.PointCount; ++j) {
    const std::string prompt = PointPrompt(j);
    Point3& point = polygon.Points[j - 1];
    InputReal(prompt, point.X, 2);
    InputReal(prompt, point.Y, 2);
    InputReal(prompt, point.Z, 2);
  }
}

}  // namespace

std::string PolygonCountPrompt() {
  return "Enter number of polygons (MAX = " + std::to_string(MaxPolygons) + " ) : ";
}

std::string PointCountPrompt(int polygonNumber) {
  return "Enter Number of points (MAX = " + std::to_string(MaxPoints) + " ) [Polygon " +
         std::to_string(polygonNumber) + "]: ";
}

std::string PointPrompt(int pointNumber) {
  return "Enter point " + std::to_string(pointNumber) + " : ";
}

void CreateObjectDialog() {
  DrawCreationScreen();
  InputInteger(PolygonCountPrompt(), TheObject.PolygonCount, 2);
  if (TheObject.PolygonCount > MaxPolygons) {
    TheObject.PolygonCount = MaxPolygons;
  }
  for (int i = 1; i <= TheObject.PolygonCount; ++i) {
    AskPolygon(i, TheObject.Polygons[i - 1]);
  }
  if (TheObject.PolygonCount == 0) {
    return;
  }
  AdoptObject(TheObject);
}
