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

// The count pixels of a line from place, at minor coordinate b. The pixel's place is carried
// along, a row or a column a move. clip, when given, is tested at every pixel.
void StepLine(uint8_t* pixels, int64_t place, int64_t b, int64_t direction, int64_t due,
              int64_t rise, int64_t d, int64_t count, int64_t majorStride, int64_t minorStride,
              const ClipRect* clip, bool xMajor, uint8_t colour) {
  if (clip == nullptr) {
    // The two remainders a step may leave are made side by side and the move picks one. The
    // compiler is told that the move goes either way as often: what it then makes measured
    // faster than masks, a line's moves repeating in a pattern that the processor predicts.
    const int64_t fall = rise - d;
    const int64_t movedStride = majorStride + minorStride;
    for (int64_t k = 0; k < count; ++k) {
      pixels[place] = colour;
      const int64_t kept = due + rise;
      const int64_t moved = due + fall;
      const bool move = __builtin_expect_with_probability(kept >= 0, 1, 0.5);
      due = move ? moved : kept;
      place += move ? movedStride : majorStride;
    }
    return;
  }
  // The moves taken without a branch: a mask of the remainder's sign, all ones where a move is
  // due, picks what changes.
  const int64_t minorLo = xMajor ? clip->Y1 : clip->X1;
  const int64_t minorHi = xMajor ? clip->Y2 : clip->X2;
  for (int64_t k = 0; k < count; ++k) {
    if (b >= minorLo && b <= minorHi) {
      pixels[place] = colour;
    }
    due += rise;
    const int64_t move = ~(due >> 63);
    due -= move & d;
    place += majorStride + (move & minorStride);
    b += move & direction;
  }
}

// The minor coordinate of a line at a along its major axis, a1 <= a <= a2: b(a) = b1 + floor(N /
// D) with N = 2 db (a - a1) + da and D = 2 da, and the remainder N - floor(N / D) D. At either
// end the quotient is 0 or db and the remainder da, with no division.
struct MinorPlace {
  int64_t B, Rest;
};
MinorPlace MinorAt(int64_t a1, int64_t b1, int64_t a2, int64_t b2, int64_t a) {
  const int64_t da = a2 - a1;
  if (a == a1 || a == a2) {
    return MinorPlace{a == a1 ? b1 : b2, da};
  }
  const Wide den = Wide{2} * da;
  const Wide first = Wide{2} * (b2 - b1) * (a - a1) + da;
  const Wide quotient = FloorDiv<Wide>(first, den);
  return MinorPlace{static_cast<int64_t>(b1 + quotient),
                    static_cast<int64_t>(first - quotient * den)};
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
  const MinorPlace start = MinorAt(a1, b1, a2, b2, lo);
  const int64_t d = da == 0 ? 1 : 2 * da;
  const int64_t step = 2 * db;
  const int64_t b = start.B;
  const int64_t rest = start.Rest;
  const int64_t minorLo = xMajor ? clip.Y1 : clip.X1;
  const int64_t minorHi = xMajor ? clip.Y2 : clip.X2;
  const int64_t direction = step < 0 ? -1 : 1;
  const int64_t width = page.Width;
  const int64_t majorStride = xMajor ? 1 : width;
  const int64_t minorStride = (xMajor ? width : 1) * direction;
  // The remainder seen from the side the minor coordinate moves to, less one whole: a move is due
  // when it reaches 0, whichever the direction.
  const int64_t due = (direction > 0 ? rest : d - 1 - rest) - d;
  const int64_t place = xMajor ? b * width + lo : lo * width + b;
  // The minor coordinate moves one way only, so when both ends lie within the clip every pixel
  // does, and none needs its own test.
  const int64_t bLast = MinorAt(a1, b1, a2, b2, hi).B;
  const bool inside = std::min(b, bLast) >= minorLo && std::max(b, bLast) <= minorHi;
  StepLine(page.Pixels.data(), place, b, direction, due, step < 0 ? -step : step, d, hi - lo + 1,
           majorStride, minorStride, inside ? nullptr : &clip, xMajor, colour);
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
    // Within the fill's limit dx and the rows fit 32 bits, whose division is the faster.
    const int32_t dx = q.X - p.X;
    e.StepWhole = FloorDiv<int32_t>(dx, static_cast<int32_t>(e.Den));
    e.StepRest = dx - e.StepWhole * e.Den;
    // An edge that starts within the clip starts at its end point, with no division.
    e.Whole = p.X;
    e.Rest = 0;
    if (e.Top != p.Y) {
      const int64_t num = int64_t{p.X} * e.Den + (e.Top - p.Y) * dx;
      e.Whole = FloorDiv<int64_t>(num, e.Den);
      e.Rest = num - e.Whole * e.Den;
    }
    if (e.Top < e.End) {
      edges.push_back(e);
    }
  }
  std::sort(edges.begin(), edges.end(),
            [](const FillEdge& a, const FillEdge& b) { return a.Top < b.Top; });
  return edges;
}

// Whether crossing a lies right of crossing b, by their exact x.
bool RightOf(const FillEdge& a, const FillEdge& b) {
  return a.Whole != b.Whole ? a.Whole > b.Whole : a.Rest * b.Den > b.Rest * a.Den;
}

// The carry comes at irregular rows; taken without a branch, which would mispredict at most.
void StepToNextRow(FillEdge& e) {
  e.Rest += e.StepRest;
  const int64_t carry = e.Rest >= e.Den ? 1 : 0;
  e.Rest -= carry * e.Den;
  e.Whole += e.StepWhole + carry;
}

// The pixels of row from an odd crossing to the next, every one whose centre lies on or between
// them.
void FillBetween(uint8_t* row, const ClipRect& clip, const FillEdge& a, const FillEdge& b,
                 uint8_t colour) {
  const int64_t from = std::max<int64_t>(a.Whole + (a.Rest != 0), clip.X1);
  const int64_t to = std::min<int64_t>(b.Whole, clip.X2);
  if (from <= to) {
    std::memset(row + from, colour, static_cast<size_t>(to - from + 1));
  }
}

// Rows y to last of two edges only: the common case, kept in registers.
void FillTwoEdges(uint8_t* row, int64_t width, const ClipRect& clip, int y, int last,
                  FillEdge& first, FillEdge& second, uint8_t colour) {
  // Copies, which no span written can reach, so they stay in registers from row to row.
  FillEdge a = first;
  FillEdge b = second;
  for (; y <= last; ++y, row += width) {
    if (RightOf(a, b)) {
      std::swap(a, b);
    }
    FillBetween(row, clip, a, b, colour);
    StepToNextRow(a);
    StepToNextRow(b);
  }
  first = a;
  second = b;
}

// Rows y to last of the count active edges, none starting or ending among them. The crossings
// are ordered by their exact x at each row: there are few, and nearly in order from the row
// before, so by insertion.
void FillRows(uint8_t* row, int64_t width, const ClipRect& clip, int y, int last, FillEdge* active,
              size_t count, uint8_t colour) {
  if (count == 2) {
    FillTwoEdges(row, width, clip, y, last, active[0], active[1], colour);
    return;
  }
  for (; y <= last; ++y, row += width) {
    for (size_t i = 1; i < count; ++i) {
      for (size_t k = i; k > 0 && RightOf(active[k - 1], active[k]); --k) {
        std::swap(active[k - 1], active[k]);
      }
    }
    for (size_t k = 0; k + 1 < count; k += 2) {
      FillBetween(row, clip, active[k], active[k + 1], colour);
    }
    for (size_t k = 0; k < count; ++k) {
      StepToNextRow(active[k]);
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
  uint8_t* pixels = page.Pixels.data();
  const int64_t width = page.Width;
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
    // Up to the row before the next edge starts or an active one ends.
    int64_t last = std::min<int64_t>(bottom, nextEnd - 1);
    if (next < edges.size()) {
      last = std::min(last, edges[next].Top - 1);
    }
    FillRows(pixels + y * width, width, clip, y, static_cast<int>(last), active.data(),
             active.size(), colour);
    y = static_cast<int>(last);
  }
}
