#include "platform/graph/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Any int coordinate is accepted, so products of differences need more than 64 bits.
using Wide = __int128;

// Floor and ceiling of a / b for b > 0.
template <typename T>
T FloorDiv(T a, T b) {
  T q = a / b;
  if ((a % b != 0) && (a < 0)) {
    --q;
  }
  return q;
}

template <typename T>
T CeilDiv(T a, T b) {
  return -FloorDiv<T>(-a, b);
}

bool Inside(const ClipRect& clip, int x, int y) {
  return x >= clip.X1 && x <= clip.X2 && y >= clip.Y1 && y <= clip.Y2;
}

void Plot(Page& page, int x, int y, uint8_t colour) {
  page.Pixels[static_cast<size_t>(y) * static_cast<size_t>(page.Width) + static_cast<size_t>(x)] =
      colour;
}

void FillSpan(Page& page, int y, int xa, int xb, uint8_t colour) {
  uint8_t* row = page.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(page.Width);
  std::memset(row + xa, colour, static_cast<size_t>(xb - xa + 1));
}

// The pixels of a line are a function of its end points alone: along the major axis every step
// is lit, and the minor coordinate is the exact one rounded half up. So the loop can start and
// stop at the clip edges without changing a pixel.
void MajorAxisLine(Page& page, const ClipRect& clip, int64_t a1, int64_t b1, int64_t a2, int64_t b2,
                   bool xMajor, uint8_t colour) {
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int64_t da = a2 - a1;
  const int64_t db = b2 - b1;
  const int64_t lo = std::max<int64_t>(a1, xMajor ? clip.X1 : clip.Y1);
  const int64_t hi = std::min<int64_t>(a2, xMajor ? clip.X2 : clip.Y2);
  if (lo > hi) {
    return;
  }
  // b(a) = b1 + floor(N / D) with N = 2 db (a - a1) + da and D = 2 da: one exact division at the
  // first step, then N grows by 2 db a step, which moves the quotient by at most one.
  const Wide den = da == 0 ? 1 : Wide{2} * da;
  const Wide first = da == 0 ? 0 : Wide{2} * db * (lo - a1) + da;
  Wide quotient = FloorDiv<Wide>(first, den);
  int64_t rest = static_cast<int64_t>(first - quotient * den);
  const int64_t d = static_cast<int64_t>(den);
  const int64_t step = da == 0 ? 0 : 2 * db;
  int64_t b = static_cast<int64_t>(
      std::max<Wide>(std::min<Wide>(b1 + quotient, INT64_MAX / 4), INT64_MIN / 4));
  const int64_t minorLo = xMajor ? clip.Y1 : clip.X1;
  const int64_t minorHi = xMajor ? clip.Y2 : clip.X2;
  for (int64_t a = lo; a <= hi; ++a) {
    if (b >= minorLo && b <= minorHi) {
      if (xMajor) {
        Plot(page, static_cast<int>(a), static_cast<int>(b), colour);
      } else {
        Plot(page, static_cast<int>(b), static_cast<int>(a), colour);
      }
    }
    rest += step;
    if (rest >= d) {
      rest -= d;
      ++b;
    } else if (rest < 0) {
      rest += d;
      --b;
    }
  }
}

}  // namespace

void ResizePage(Page& page, int width, int height) {
  page.Width = width;
  page.Height = height;
  page.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

ClipRect WholePage(const Page& page) {
  return ClipRect{0, 0, page.Width - 1, page.Height - 1};
}

ClipRect ClipToPage(const Page& page, int x1, int y1, int x2, int y2) {
  return ClipRect{std::max(x1, 0), std::max(y1, 0), std::min(x2, page.Width - 1),
                  std::min(y2, page.Height - 1)};
}

void RasterPixel(Page& page, const ClipRect& clip, int x, int y, uint8_t colour) {
  if (Inside(clip, x, y)) {
    Plot(page, x, y, colour);
  }
}

uint8_t RasterGetPixel(const Page& page, int x, int y) {
  if (x < 0 || y < 0 || x >= page.Width || y >= page.Height) {
    return 0;
  }
  return page
      .Pixels[static_cast<size_t>(y) * static_cast<size_t>(page.Width) + static_cast<size_t>(x)];
}

void RasterLine(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, uint8_t colour) {
  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  if (xMajor) {
    MajorAxisLine(page, clip, x1, y1, x2, y2, true, colour);
  } else {
    MajorAxisLine(page, clip, y1, x1, y2, x2, false, colour);
  }
}

void RasterPolyline(Page& page, const ClipRect& clip, const RasterPoint* points, int count,
                    uint8_t colour) {
  if (count == 1) {
    RasterPixel(page, clip, points[0].X, points[0].Y, colour);
  }
  for (int i = 0; i + 1 < count; ++i) {
    RasterLine(page, clip, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, colour);
  }
}

void RasterBar(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, uint8_t colour) {
  const int left = std::max(std::min(x1, x2), clip.X1);
  const int right = std::min(std::max(x1, x2), clip.X2);
  const int top = std::max(std::min(y1, y2), clip.Y1);
  const int bottom = std::min(std::max(y1, y2), clip.Y2);
  if (left > right) {
    return;
  }
  for (int y = top; y <= bottom; ++y) {
    FillSpan(page, y, left, right, colour);
  }
}

namespace {

// The rows of an even-odd fill, with crossings as exact fractions Num / Den (Den > 0) in the
// integer type T, which must hold x * dy + dy * dx for the polygon's coordinates.
template <typename T>
void FillRows(Page& page, const ClipRect& clip, const RasterPoint* points, int count, int top,
              int bottom, uint8_t colour) {
  struct Crossing {
    T Num;
    T Den;
  };
  std::vector<Crossing> crossings;
  crossings.reserve(static_cast<size_t>(count));
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const RasterPoint& p = points[i];
      const RasterPoint& q = points[i + 1 == count ? 0 : i + 1];
      // Half-open in y, so a vertex shared by two edges is crossed once.
      if ((p.Y <= y && y < q.Y) || (q.Y <= y && y < p.Y)) {
        const T den = T{q.Y} - p.Y;
        const T num = T{p.X} * den + (T{y} - p.Y) * (T{q.X} - p.X);
        crossings.push_back(den > 0 ? Crossing{num, den} : Crossing{-num, -den});
      }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.Num * b.Den < b.Num * a.Den; });
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const T from = std::max<T>(CeilDiv<T>(crossings[k].Num, crossings[k].Den), clip.X1);
      const T to = std::min<T>(FloorDiv<T>(crossings[k + 1].Num, crossings[k + 1].Den), clip.X2);
      if (from <= to) {
        FillSpan(page, y, static_cast<int>(from), static_cast<int>(to), colour);
      }
    }
  }
}

// An edge of the fill, stepped one row at a time: at row y it crosses at x = Whole + Rest / Den
// exactly (0 <= Rest < Den), from row Top up to but not including row End.
struct SteppedEdge {
  int64_t Top, End, Den;
  int64_t StepWhole, StepRest;  // x moves by StepWhole + StepRest / Den a row
  int64_t Whole, Rest;
};

// The same rows as FillRows with small coordinates, without a division per row: each edge's
// crossing is carried from row to row as a whole part and an exact remainder.
void FillRowsStepping(Page& page, const ClipRect& clip, const RasterPoint* points, int count,
                      int top, int bottom, uint8_t colour) {
  std::vector<SteppedEdge> edges;
  edges.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    RasterPoint p = points[i];
    RasterPoint q = points[i + 1 == count ? 0 : i + 1];
    if (p.Y == q.Y) {
      continue;
    }
    if (p.Y > q.Y) {
      std::swap(p, q);
    }
    SteppedEdge e;
    e.Top = std::max<int64_t>(p.Y, top);
    e.End = q.Y;
    e.Den = int64_t{q.Y} - p.Y;
    const int64_t dx = int64_t{q.X} - p.X;
    e.StepWhole = FloorDiv<int64_t>(dx, e.Den);
    e.StepRest = dx - e.StepWhole * e.Den;
    const int64_t num = int64_t{p.X} * e.Den + (e.Top - p.Y) * dx;
    e.Whole = FloorDiv<int64_t>(num, e.Den);
    e.Rest = num - e.Whole * e.Den;
    if (e.Top < e.End) {
      edges.push_back(e);
    }
  }
  // Edges enter the active list in the order of their first row and leave it after their last.
  std::sort(edges.begin(), edges.end(),
            [](const SteppedEdge& a, const SteppedEdge& b) { return a.Top < b.Top; });
  std::vector<SteppedEdge*> active;
  active.reserve(edges.size());
  size_t next = 0;
  for (int y = top; y <= bottom; ++y) {
    while (next < edges.size() && edges[next].Top <= y) {
      active.push_back(&edges[next++]);
    }
    active.erase(std::remove_if(active.begin(), active.end(),
                                [y](const SteppedEdge* e) { return e->End <= y; }),
                 active.end());
    // Few crossings a row, nearly in order from the row before: an insertion sort by exact value.
    for (size_t i = 1; i < active.size(); ++i) {
      for (size_t k = i; k > 0; --k) {
        const SteppedEdge& a = *active[k - 1];
        const SteppedEdge& b = *active[k];
        const bool after = a.Whole != b.Whole ? a.Whole > b.Whole : a.Rest * b.Den > b.Rest * a.Den;
        if (!after) {
          break;
        }
        std::swap(active[k - 1], active[k]);
      }
    }
    for (size_t k = 0; k + 1 < active.size(); k += 2) {
      const int64_t from = std::max<int64_t>(active[k]->Whole + (active[k]->Rest != 0), clip.X1);
      const int64_t to = std::min<int64_t>(active[k + 1]->Whole, clip.X2);
      if (from <= to) {
        FillSpan(page, y, static_cast<int>(from), static_cast<int>(to), colour);
      }
    }
    for (SteppedEdge* e : active) {
      e->Whole += e->StepWhole;
      e->Rest += e->StepRest;
      if (e->Rest >= e->Den) {
        e->Rest -= e->Den;
        ++e->Whole;
      }
    }
  }
}

}  // namespace

void RasterFillPolygon(Page& page, const ClipRect& clip, const RasterPoint* points, int count,
                       uint8_t colour) {
  if (count < 3) {
    return;
  }
  int minY = points[0].Y;
  int maxY = points[0].Y;
  bool small = true;  // every coordinate within 2^20: products fit 64 bits
  for (int i = 0; i < count; ++i) {
    minY = std::min(minY, points[i].Y);
    maxY = std::max(maxY, points[i].Y);
    small = small && std::abs(points[i].X) < (1 << 20) && std::abs(points[i].Y) < (1 << 20);
  }
  const int top = std::max(minY, clip.Y1);
  const int bottom = std::min(maxY, clip.Y2);
  if (small) {
    FillRowsStepping(page, clip, points, count, top, bottom, colour);
  } else {
    FillRows<Wide>(page, clip, points, count, top, bottom, colour);
  }
}
