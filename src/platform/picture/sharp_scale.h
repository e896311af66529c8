// How one axis of the page maps onto the picture in the window: the "sharp bilinear" result of a
// whole-number nearest-neighbour pre-scale followed by a smooth scale to the picture's size,
// computed once per size as a table.
#pragma once

#include <cstdint>
#include <vector>

// The whole factor of the nearest-neighbour pre-scale along one axis: the smallest that makes the
// page at least as large as the picture, so that the smooth scale after it only shrinks and
// blends at most one output line at each seam between source lines. At least 1.
int PreScaleFactor(int pageSize, int pictureSize);

struct SharpAxis {
  // Output lines Begin[s] up to Begin[s + 1] show source line s (none when the picture is smaller
  // than the page and s is skipped); Begin.size() is the source size + 1, Begin.back() the
  // output size.
  std::vector<int> Begin;
  // Seam[s]: the output line that blends source line s with s + 1, always the last of those that
  // show s; -1 where the seam falls between output lines. Weight[s]: the share of s + 1 in it,
  // in 256ths (1 to 255).
  std::vector<int> Seam;
  std::vector<uint8_t> Weight;
};

// The table for a source of sourceSize lines shown as outputSize lines; both at least 1.
SharpAxis PlanSharpAxis(int sourceSize, int outputSize);
