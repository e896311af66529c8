#include "platform/picture/page_picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/graph/palette.h"

namespace {

using Colours = std::array<uint32_t, 16>;

uint32_t* RowAt(uint32_t* pixels, int pitchBytes, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                     static_cast<std::ptrdiff_t>(y) * pitchBytes);
}

int SizeOf(const SharpAxis& axis) {
  return static_cast<int>(axis.Begin.size()) - 1;
}

// a and b mixed with b's share w in 256ths; a when both are the same.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t keep = 256 - w;
  const uint32_t redBlue =
      (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
  const uint32_t green = (((a & 0xFF00u) * keep + (b & 0xFF00u) * w + 0x8000u) >> 8) & 0xFF00u;
  return 0xFF000000u | redBlue | green;
}

// One source row at the picture's width: each run of equal pixels filled at once; only where a
// run ends at a seam column is anything blended.
void BuildRow(const uint8_t* in, const SharpAxis& columns, const Colours& colours, uint32_t* out) {
  const int width = SizeOf(columns);
  for (int start = 0; start < width;) {
    const uint8_t index = in[start] & 15;
    int end = start + 1;
    while (end < width && (in[end] & 15) == index) {
      ++end;
    }
    const uint32_t colour = colours[index];
    std::fill(out + columns.Begin[static_cast<size_t>(start)],
              out + columns.Begin[static_cast<size_t>(end)], colour);
    const size_t last = static_cast<size_t>(end - 1);
    if (end < width && columns.Seam[last] >= 0) {
      out[columns.Seam[last]] = Blend(colour, colours[in[end] & 15], columns.Weight[last]);
    }
    start = end;
  }
}

// Blend on each byte alone (the same sums as Blend, alpha staying opaque), which vectorises well.
void BlendRows(const uint32_t* a, const uint32_t* b, uint32_t w, int width, uint32_t* out) {
  const auto* from = reinterpret_cast<const uint8_t*>(a);
  const auto* to = reinterpret_cast<const uint8_t*>(b);
  auto* mixed = reinterpret_cast<uint8_t*>(out);
  const auto share = static_cast<uint16_t>(w);
  const auto keep = static_cast<uint16_t>(256 - w);
  for (size_t i = 0; i < static_cast<size_t>(width) * 4; ++i) {
    mixed[i] = static_cast<uint8_t>((from[i] * keep + to[i] * share + 128) >> 8);
  }
}

void FillBlack(int width, int height, uint32_t* pixels, int pitchBytes) {
  for (int y = 0; y < height; ++y) {
    std::fill_n(RowAt(pixels, pitchBytes, y), width, 0xFF000000u);
  }
}

// Source rows built at the picture's width: the row being shown and the one below it for a seam,
// each kept while the rows that follow have the same pixels.
class BuiltRows {
 public:
  BuiltRows(const ScreenFrame& frame, const SharpAxis& columns)
      : frame_(frame), columns_(columns), width_(static_cast<size_t>(columns.Begin.back())) {
    colours_ = DisplayedPalette(frame.BkColor);
    for (uint32_t& colour : colours_) {
      colour |= 0xFF000000u;
    }
    storage_.resize(2 * width_);
    slot_[0] = storage_.data();
    slot_[1] = storage_.data() + width_;
  }
  bool Same(int a, int b) const {
    return a == b || std::memcmp(Source(a), Source(b), static_cast<size_t>(frame_.Width)) == 0;
  }
  // Source row y, to show.
  const uint32_t* Row(int y) {
    if (!Holds(0, y) && Holds(1, y)) {
      std::swap(slot_[0], slot_[1]);
      std::swap(held_[0], held_[1]);
    }
    return Get(0, y);
  }
  // Source row y, the one below the row shown, to blend with it; leaves that row alone.
  const uint32_t* Below(int y) { return Get(1, y); }

 private:
  const uint8_t* Source(int y) const {
    return frame_.Pixels + static_cast<size_t>(y) * static_cast<size_t>(frame_.Width);
  }
  bool Holds(int slot, int y) const { return held_[slot] >= 0 && Same(held_[slot], y); }
  const uint32_t* Get(int slot, int y) {
    if (!Holds(slot, y)) {
      BuildRow(Source(y), columns_, colours_, slot_[slot]);
      held_[slot] = y;
    }
    return slot_[slot];
  }

  const ScreenFrame& frame_;
  const SharpAxis& columns_;
  size_t width_;
  Colours colours_{};
  std::vector<uint32_t> storage_;
  uint32_t* slot_[2] = {nullptr, nullptr};
  int held_[2] = {-1, -1};  // the source row each slot was built from
};

}  // namespace

PicturePlan PlanPicture(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight) {
  return PicturePlan{PlanSharpAxis(pageWidth, pictureWidth),
                     PlanSharpAxis(pageHeight, pictureHeight)};
}

void ConvertPage(const ScreenFrame& frame, const PicturePlan& plan, uint32_t* pixels,
                 int pitchBytes) {
  const int width = plan.Columns.Begin.back();
  const int height = plan.Rows.Begin.back();
  if (!frame.Graphics || frame.Pixels == nullptr || frame.Width != SizeOf(plan.Columns) ||
      frame.Height != SizeOf(plan.Rows)) {
    FillBlack(width, height, pixels, pitchBytes);
    return;
  }
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
  const SharpAxis& rows = plan.Rows;
  BuiltRows built(frame, plan.Columns);
  for (int y = 0; y < frame.Height; ++y) {
    const size_t at = static_cast<size_t>(y);
    if (rows.Begin[at] == rows.Begin[at + 1]) {
      continue;  // a row the picture skips, being smaller than the page
    }
    const uint32_t* row = built.Row(y);
    const int seam = rows.Seam[at];
    const int pureEnd = seam >= 0 ? seam : rows.Begin[at + 1];
    for (int out = rows.Begin[at]; out < pureEnd; ++out) {
      std::memcpy(RowAt(pixels, pitchBytes, out), row, rowBytes);
    }
    if (seam < 0) {
      continue;
    }
    if (built.Same(y, y + 1)) {
      std::memcpy(RowAt(pixels, pitchBytes, seam), row, rowBytes);
    } else {
      const uint32_t* below = built.Below(y + 1);
      BlendRows(row, below, rows.Weight[at], width, RowAt(pixels, pitchBytes, seam));
    }
  }
}
