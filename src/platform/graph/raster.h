// Drawing primitives over one page of colour indexes. Free functions, no library state: the
// stateful calls of graph.h translate viewport coordinates and pass the clip.
//
// Coordinates are page pixels; every corner is inclusive. The clip rectangle lies within the
// page, and figures are clipped to it before any stepping, so huge coordinates cost no more than
// small ones. Clipping never changes which pixels of a figure are lit. Lines, bars and pixels
// take any int; the polygon fill takes coordinates within RasterFillLimit.
#pragma once

#include <cstdint>
#include <vector>

// One page: Width x Height colour indexes, row by row from the top.
struct Page {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};

// An inclusive rectangle of page pixels; empty when X1 > X2 or Y1 > Y2.
struct ClipRect {
  int X1 = 0;
  int Y1 = 0;
  int X2 = -1;
  int Y2 = -1;
};

// A vertex for RasterFillPolygon and RasterPolyline, in page pixels.
struct RasterPoint {
  int X = 0;
  int Y = 0;
};

void ResizePage(Page& page, int width, int height);  // all pixels 0
ClipRect WholePage(const Page& page);
// The intersection of a rectangle (corners in any order are not swapped) with the page.
ClipRect ClipToPage(const Page& page, int x1, int y1, int x2, int y2);

void RasterPixel(Page& page, const ClipRect& clip, int x, int y, uint8_t colour);
uint8_t RasterGetPixel(const Page& page, int x, int y);  // 0 outside the page
// A straight line, both end points lit; the same pixels whatever the clip.
void RasterLine(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, uint8_t colour);
// Lines from each point to the next; a shared vertex is lit once.
void RasterPolyline(Page& page, const ClipRect& clip, const RasterPoint* points, int count,
                    uint8_t colour);
// Every pixel of the rectangle between the two corners, in whichever order they are given.
void RasterBar(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, uint8_t colour);
// The fill's coordinates lie strictly between -RasterFillLimit and RasterFillLimit: FillPoly's
// 16-bit points plus the viewport's offset are well within.
constexpr int RasterFillLimit = 1 << 20;
// The interior of the closed polygon by the even-odd rule. Each edge crosses the rows from its
// top end's down to the one above its bottom end's (a vertex shared by two edges is crossed once,
// a horizontal edge not at all), at an exact point of each; a pixel is lit when its centre lies
// from an odd crossing of its row to the next, both included. Edges are not drawn; callers draw
// the outline. Fewer than 3 points, or a point outside the limit, fills nothing.
void RasterFillPolygon(Page& page, const ClipRect& clip, const RasterPoint* points, int count,
                       uint8_t colour);
