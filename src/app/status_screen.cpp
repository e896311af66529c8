/*
 * Paints a page with the projection depth and the centroid's depth, then lets one key decide
 * whether a new depth is asked for. The page is painted once per visit, so a changed depth shows
 * on the next one.
 */
#include "app/status_screen.h"

#include <cstdint>

#include "geometry/centroid.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "model/real48.h"
#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"
#include "screenkit/input_boxes.h"
#include "screenkit/saved_area.h"

namespace {

std::string StatusNumber(Real48 value) {
  return FormatReal48(value, 6, 2);
}

void DrawStatusPage() {
  const int maxX = GetMaxX();
  const int maxY = GetMaxY();
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, maxX, maxY);
  SetColor(1);
  Rectangle(0, 0, maxX, maxY);
  Rectangle(10, 10, maxX - 10, maxY - 10);

  // Starts 100 pixels left of the middle whatever the title's width: with maxX 639, at 319 - 100 =
  // 219.
  const int titleX = maxX / 2 - 100;
  SetTextStyle(ComplexFont, HorizDir, 4);
  OutTextXY(titleX, 10, "Status");
  // Measured while the title's font is still set; 13 is the title's top at 10 plus a gap of 3.
  const int underlineY = TextHeight("Status") + 13;
  Line(titleX, underlineY, titleX + TextWidth("Status"), underlineY);

  SetTextStyle(ComplexFont, HorizDir, 1);
  OutTextXY(20, 60, "Depth of Perspective Projection plane (D) = " + StatusNumber(ProjectionDepth));
  Point3 centroid;
  ObjectCentroid(centroid);
  OutTextXY(20, 80, CentroidDepthLabel + StatusNumber(centroid.Z));
  OutTextXY(20, 100, "If you want to change the current Depth of the");
  OutTextXY(20, 120, "Perspective Projection plane then press 'D' ,else");
  OutTextXY(20, 140, "press any other key to return to the Main Menu.");
}

// The box covers the top of the page only while it is open.
void AskNewDepth() {
  SavedArea under = SaveArea(10, 10, GetMaxX(), 60);
  InputReal("Enter New Depth of Perspective Projection Plane'D'=", ProjectionDepth, 1);
  RestoreArea(under);
}

}  // namespace

void StatusScreen() {
  DrawStatusPage();
  const uint8_t key = ReadKey();
  if (key == 'D' || key == 'd') {
    AskNewDepth();
    // Holds the page until another key, since ClearDevice below would otherwise wipe it at once.
    ReadKey();
  }
  ClearDevice();
}
