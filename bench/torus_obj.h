// The benchmarks' large model: a torus of rings x segments quadrangles, each cut into two
// triangles, as OBJ text of 6 digits a coordinate. Each quadrangle is flat within the merge's
// tolerance and its neighbours are not, so that merging makes every pair of triangles one polygon
// again, and some rows of them more.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

inline std::string TorusObjText(int rings, int segments) {
  std::string text;
  char line[96];
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const double u = 2 * M_PI * i / rings;
      const double v = 2 * M_PI * j / segments;
      std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", (3 + std::cos(v)) * std::cos(u),
                    (3 + std::cos(v)) * std::sin(u), std::sin(v) + 0.001 * std::sin(7 * u));
      text += line;
    }
  }
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const int a = i * segments + j + 1;
      const int b = (i + 1) % rings * segments + j + 1;
      const int c = (i + 1) % rings * segments + (j + 1) % segments + 1;
      const int d = i * segments + (j + 1) % segments + 1;
      std::snprintf(line, sizeof line, "f %d %d %d\nf %d %d %d\n", a, b, c, a, c, d);
      text += line;
    }
  }
  return text;
}
