#include "geometry/depth_order.h"

DepthEntry DepthTable[MaxPolygons];
bool DepthSorted = false;

void ResetDepthOrder() {
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    DepthTable[i].PolyIndex = static_cast<uint16_t>(i + 1);
  }
  DepthSorted = false;
}

Real48 PolygonDepth(const Polygon& P) {
  int count = UsedPointCount(P);
  if (count == 0) {
    return Real48{};  // no point, no mean: such a face is painted at depth 0
  }
  // The sum kept apart in its parts from one addition to the next (real48_words.h).
  real48_words::Parts sum;
  for (int k = 0; k < count; ++k) {
    sum = real48_words::AddParts(real48_words::Unpack(Real48Word(P.Points[k].Z)), sum);
  }
  return Real48OfWord(real48_words::Pack(sum)) / Real48FromInt(count);
}

void ComputeDepths() {
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    DepthTable[i].PolyIndex = static_cast<uint16_t>(i + 1);
    DepthTable[i].Depth = PolygonDepth(TheObject.Polygons[i]);
  }
}

void SortDepths(uint16_t Lo, uint16_t Hi) {
  int i = Lo;
  int j = Hi;
  const Real48 x = DepthTable[(Lo + Hi) / 2 - 1].Depth;  // a copy: it stays when its entry moves
  do {
    // The pivot value comes from the range itself, so both scans stop within Lo..Hi without a
    // bounds check.
    while (DepthTable[i - 1].Depth > x) {
      ++i;
    }
    while (DepthTable[j - 1].Depth < x) {
      --j;
    }
    // Depths 1, 3, 2 have pivot 3: the first two entries are exchanged, leaving i = 2 and j = 1,
    // and only entries 2..3 are sorted further.
    if (i <= j) {
      DepthEntry t = DepthTable[i - 1];
      DepthTable[i - 1] = DepthTable[j - 1];
      DepthTable[j - 1] = t;
      ++i;
      --j;
    }
  } while (i <= j);
  if (Lo < j) {
    SortDepths(Lo, static_cast<uint16_t>(j));
  }
  if (i < Hi) {
    SortDepths(static_cast<uint16_t>(i), Hi);
  }
}

void EnsureDepthOrder() {
  if (DepthSorted) {
    return;
  }
  ComputeDepths();
  int count = UsedPolygonCount(TheObject);
  // With a count of 0 the pivot index would be (1 + 0) / 2 - 1 = -1.
  if (count >= 1) {
    SortDepths(1, static_cast<uint16_t>(count));
  }
  DepthSorted = true;
}
