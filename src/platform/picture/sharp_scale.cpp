#include "platform/picture/sharp_scale.h"

#include <algorithm>

int PreScaleFactor(int pageSize, int pictureSize) {
  if (pageSize <= 0) {
    return 1;
  }
  return std::max(1, (pictureSize + pageSize - 1) / pageSize);
}

SharpAxis PlanSharpAxis(int sourceSize, int outputSize) {
  SharpAxis axis;
  sourceSize = std::max(sourceSize, 1);
  outputSize = std::max(outputSize, 1);
  const int64_t factor = PreScaleFactor(sourceSize, outputSize);
  const int64_t scaled = factor * sourceSize;
  axis.Begin.assign(static_cast<size_t>(sourceSize) + 1, outputSize);
  axis.Seam.assign(static_cast<size_t>(sourceSize), -1);
  axis.Weight.assign(static_cast<size_t>(sourceSize), 0);
  int next = 0;  // the first source line whose Begin is not yet known
  for (int out = 0; out < outputSize; ++out) {
    // The centre of output line `out` in the pre-scaled lines: (out + 0.5) * scaled / outputSize
    // - 0.5, kept exact as a fraction over 2 * outputSize. It never falls before the first line
    // nor past the last, as the pre-scale only shrinks.
    const int64_t twice = 2 * static_cast<int64_t>(outputSize);
    const int64_t position = (2 * out + 1) * scaled - outputSize;
    const int64_t line = position / twice;
    const int64_t part = position % twice;
    const int source = static_cast<int>(line / factor);
    while (next <= source) {
      axis.Begin[static_cast<size_t>(next++)] = out;
    }
    const bool atSeam = line % factor == factor - 1 && line + 1 < scaled;
    const int weight = static_cast<int>(std::min<int64_t>((part * 256 + outputSize) / twice, 255));
    if (atSeam && weight > 0) {
      axis.Seam[static_cast<size_t>(source)] = out;
      axis.Weight[static_cast<size_t>(source)] = static_cast<uint8_t>(weight);
    }
  }
  return axis;
}
