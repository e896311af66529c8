/*
 * Paints a known pattern, saves a rectangle of it, floods the screen with colour 5 and restores,
 * then compares every pixel and the heap count.
 */
#include "screenkit/saved_area.h"

#include <gtest/gtest.h>

#include "platform/graph/graph.h"
#include "platform/pc/heap.h"
#include "support/menu_screen.h"
#include "support/picture.h"

// Off the origin and of odd size, so that a corner or a row taken wrong shows.
TEST(SavedArea, PutsBackExactlyTheRectangleAtItsPlaceAndReleasesItsBuffer) {
  MenuScreen screen;
  for (int y = 0; y <= GetMaxY(); ++y) {
    SetColor(y % 15 + 1);
    Line(0, y, GetMaxX(), y);
    // Stripes alone would look the same shifted sideways; the colour 0 pixel at x = y, such as
    // (11, 11), ties a row to its columns.
    PutPixel(y % (GetMaxX() + 1), y, 0);
  }
  const Picture before = ScreenPicture();
  const uint64_t heapBefore = HeapInUse();
  const PixelRect rect{10, 11, 212, 60};
  SavedArea area = SaveArea(rect.X1, rect.Y1, rect.X2, rect.Y2);
  SetFillStyle(SolidFill, 5);
  Bar(0, 0, GetMaxX(), GetMaxY());
  RestoreArea(area);
  EXPECT_EQ(HeapInUse(), heapBefore);
  const Picture after = ScreenPicture();
  for (int y = 0; y <= GetMaxY(); ++y) {
    for (int x = 0; x <= GetMaxX(); ++x) {
      const bool inside = x >= rect.X1 && x <= rect.X2 && y >= rect.Y1 && y <= rect.Y2;
      ASSERT_EQ(PixelAt(after, x, y), inside ? PixelAt(before, x, y) : 5) << x << "," << y;
    }
  }
}
