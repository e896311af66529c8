/*
 * Copies a screen rectangle to a heap buffer and back, with SavedArea carrying its place and size
 * between the two calls.
 */
#include "screenkit/saved_area.h"

#include "platform/graph/graph.h"
#include "platform/pc/heap.h"

SavedArea SaveArea(int Left, int Top, int Right, int Bottom) {
  SavedArea area;
  area.Left = Left;
  area.Top = Top;
  area.Size = ImageSize(Left, Top, Right, Bottom);
  area.Pixels = GetMem(area.Size);
  GetImage(Left, Top, Right, Bottom, area.Pixels);
  return area;
}

void RestoreArea(SavedArea& Area) {
  PutImage(Area.Left, Area.Top, Area.Pixels, CopyPut);
  FreeMem(Area.Pixels, Area.Size);
  // The record must not keep naming the released buffer.
  Area.Pixels = nullptr;
  Area.Size = 0;
}
