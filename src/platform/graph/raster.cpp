#include "platform/graph/raster.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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
  // The minor coordinate moves one way only, at steps that come irregularly: taken without a
  // branch, which would be mispredicted at nearly every one of them. The pixel's place is
  // carried along with it, a row or a column a step.
  const int64_t direction = step < 0 ? -1 : 1;
  const int64_t width = page.Width;
  const int64_t majorStride = xMajor ? 1 : width;
  const int64_t minorStride = (xMajor ? width : 1) * direction;
  int64_t place = xMajor ? b * width + lo : lo * width + b;
  uint8_t* pixels = page.Pixels.data();
  for (int64_t a = lo; a <= hi; ++a) {
    if (b >= minorLo && b <= minorHi) {
      pixels[place] = colour;
    }
    rest += step;
    const int64_t moved =
        direction > 0 ? static_cast<int64_t>(rest >= d) : static_cast<int64_t>(rest < 0);
    rest -= direction * moved * d;
    b += direction * moved;
    place += majorStride + moved * minorStride;
  }
}

}  // namespace

// The pixels are copied in from a block of zeros, which the vector does as one copy a block: its
// fill, by value, is a call a pixel where the build optimises for size (the web page's), and a
// screen is 300 000 of them.
void ResizePage(Page& page, int width, int height) {
  static const uint8_t Zeros[4096] = {};
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  page.Width = width;
  page.Height = height;
  page.Pixels.clear();
  page.Pixels.reserve(count);
  while (page.Pixels.size() < count) {
    const size_t part = std::min(sizeof Zeros, count - page.Pixels.size());
    page.Pixels.insert(page.Pixels.end(), Zeros, Zeros + part);
  }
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

// An edge of the fill, stepped one row at a time: at row y it crosses at x = Whole + Rest / Den
// exactly (0 <= Rest < Den), from row Top up to but not including row End. Within the range of
// coordinates the fill takes, every product below fits 64 bits.
struct FillEdge {
  int64_t Top, End, Den;
  int64_t StepWhole, StepRest;  // x moves by StepWhole + StepRest / Den a row
  int64_t Whole, Rest;
};

// The polygon's edges that cross a row from top on, in the order of their first row. Horizontal
// edges cross no row; each edge is half-open in y, so a vertex shared by two is crossed once.
std::vector<FillEdge> FillEdges(const RasterPoint* points, int count, int top) {
  std::vector<FillEdge> edges;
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
    FillEdge e;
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
  std::sort(edges.begin(), edges.end(),
            [](const FillEdge& a, const FillEdge& b) { return a.Top < b.Top; });
  return edges;
}

// Orders the crossings of a row by their exact x. There are few, and nearly in order from the
// row before: an insertion sort.
void SortCrossings(std::vector<FillEdge>& active) {
  for (size_t i = 1; i < active.size(); ++i) {
    for (size_t k = i; k > 0; --k) {
      const FillEdge& a = active[k - 1];
      const FillEdge& b = active[k];
      const bool after = a.Whole != b.Whole ? a.Whole > b.Whole : a.Rest * b.Den > b.Rest * a.Den;
      if (!after) {
        break;
      }
      std::swap(active[k - 1], active[k]);
    }
  }
}

// Between each odd crossing and the next, every pixel whose centre lies on or inside them.
void FillBetweenCrossings(Page& page, const ClipRect& clip, int y,
                          const std::vector<FillEdge>& active, uint8_t colour) {
  for (size_t k = 0; k + 1 < active.size(); k += 2) {
    const int64_t from = std::max<int64_t>(active[k].Whole + (active[k].Rest != 0), clip.X1);
    const int64_t to = std::min<int64_t>(active[k + 1].Whole, clip.X2);
    if (from <= to) {
      FillSpan(page, y, static_cast<int>(from), static_cast<int>(to), colour);
    }
  }
}

// The carry comes at irregular rows; taken without a branch, which would mispredict at most.
void StepToNextRow(std::vector<FillEdge>& active) {
  for (FillEdge& e : active) {
    e.Rest += e.StepRest;
    const int64_t carry = e.Rest >= e.Den ? 1 : 0;
    e.Rest -= carry * e.Den;
    e.Whole += e.StepWhole + carry;
  }
}

// Rows y to last of two edges only, none starting or ending among them: the common case, kept
// in registers. The same pixels as sorting, filling and stepping the pair a row at a time.
void FillTwoEdges(Page& page, const ClipRect& clip, int y, int last, FillEdge& a, FillEdge& b,
                  uint8_t colour) {
  for (; y <= last; ++y) {
    if (a.Whole != b.Whole ? a.Whole > b.Whole : a.Rest * b.Den > b.Rest * a.Den) {
      std::swap(a, b);
    }
    const int64_t from = std::max<int64_t>(a.Whole + (a.Rest != 0), clip.X1);
    const int64_t to = std::min<int64_t>(b.Whole, clip.X2);
    if (from <= to) {
      FillSpan(page, y, static_cast<int>(from), static_cast<int>(to), colour);
    }
    for (FillEdge* e : {&a, &b}) {
      e->Rest += e->StepRest;
      const int64_t carry = e->Rest >= e->Den ? 1 : 0;
      e->Rest -= carry * e->Den;
      e->Whole += e->StepWhole + carry;
    }
  }
}

bool WithinFillLimit(const RasterPoint& p) {
  return p.X > -RasterFillLimit && p.X < RasterFillLimit && p.Y > -RasterFillLimit &&
         p.Y < RasterFillLimit;
}

}  // namespace

// Rows from the first the clip shows; each edge's crossing is carried from row to row as a whole
// part and an exact remainder, so no row needs a division.
void RasterFillPolygon(Page& page, const ClipRect& clip, const RasterPoint* points, int count,
                       uint8_t colour) {
  if (count < 3 || !std::all_of(points, points + count, WithinFillLimit)) {
    return;
  }
  const auto [lowest, highest] = std::minmax_element(
      points, points + count, [](const RasterPoint& a, const RasterPoint& b) { return a.Y < b.Y; });
  const int top = std::max(lowest->Y, clip.Y1);
  const int bottom = std::min(highest->Y, clip.Y2);
  std::vector<FillEdge> edges = FillEdges(points, count, top);
  // The edges that cross the row, by value, side by side in memory.
  std::vector<FillEdge> active;
  active.reserve(edges.size());
  size_t next = 0;
  // The first row at which an active edge ends: the active edges are looked through for the
  // ones to drop only there, not at every row.
  int64_t nextEnd = INT64_MAX;
  for (int y = top; y <= bottom; ++y) {
    while (next < edges.size() && edges[next].Top <= y) {
      nextEnd = std::min(nextEnd, edges[next].End);
      active.push_back(edges[next++]);
    }
    if (y >= nextEnd) {
      active.erase(std::remove_if(active.begin(), active.end(),
                                  [y](const FillEdge& e) { return e.End <= y; }),
                   active.end());
      nextEnd = INT64_MAX;
      for (const FillEdge& e : active) {
        nextEnd = std::min(nextEnd, e.End);
      }
    }
    if (active.size() == 2) {
      int64_t last = std::min<int64_t>(bottom, nextEnd - 1);
      if (next < edges.size()) {
        last = std::min(last, edges[next].Top - 1);
      }
      FillTwoEdges(page, clip, y, static_cast<int>(last), active[0], active[1], colour);
      y = static_cast<int>(last);
      continue;
    }
    SortCrossings(active);
    FillBetweenCrossings(page, clip, y, active, colour);
    StepToNextRow(active);
  }
}
