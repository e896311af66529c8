/*
 * Draws on in-memory pages and hands the visible one to a display. The whole state sits in G,
 * which InitGraph must fill before the drawing and query calls may be used. A drawing call passes
 * Guard, shifts its viewport coordinates to page coordinates, draws on the active page through the
 * raster or text functions within DrawClip, and ends with Touched. CurrentScreen reads the visual
 * page, with a generation number that tells whether anything changed. Recoverable errors wait in
 * G.Result until GraphResult fetches them.
 */
#include "platform/graph/graph.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/graph/raster.h"
#include "platform/graph/screen.h"
#include "platform/graph/text.h"
#include "platform/pc/console.h"
#include "platform/pc/display.h"
#include "platform/pc/halt.h"

namespace {

// Pages is empty while no mode is open; Active and Visual index it, and may differ so that one
// page is drawn while another is shown.
struct GraphState {
  bool Open = false;   // a mode is open: InitGraph succeeded and no CloseGraph since
  bool Shown = false;  // and it is on the screen (RestoreCrtMode hides it)
  std::vector<Page> Pages;
  int Active = 0;
  int Visual = 0;
  ClipRect ViewPort;  // in screen pixels
  bool Clip = true;
  int Color = 15;
  int BkColor = 0;
  int FillPattern = SolidFill;
  int FillColor = 15;
  int Font = DefaultFont;
  int CharSize = 1;
  int16_t Result = grOk;
  uint64_t Generation = 0;
};

GraphState G;

// Must run before G.Pages is used, since even Pages[0] does not exist without an open mode. Open
// is tested first because Shown is false in both cases and the messages differ.
void Guard() {
  if (!G.Open) {
    ConsoleWriteErrorLine("Graphics Error: Graphics not initialized (use InitGraph)");
    Halt(1);
  }
  if (!G.Shown) {
    ConsoleWriteErrorLine("Graphics Error:  Not in graphics mode");
    Halt(1);
  }
}

Page& ActivePage() {
  return G.Pages[static_cast<size_t>(G.Active)];
}

// Every change that may alter what the screen shows moves the generation on, so that a display
// presents only what changed.
void Touched() {
  // Drawing on a hidden page changes nothing on the screen; SetVisualPage moves the generation on
  // when that page is shown.
  if (G.Active == G.Visual) {
    ++G.Generation;
  }
}

ClipRect DrawClip() {
  const Page& page = ActivePage();
  // Without clipping a drawing may leave the viewport, but still not the page.
  if (!G.Clip) {
    return WholePage(page);
  }
  return ClipToPage(page, G.ViewPort.X1, G.ViewPort.Y1, G.ViewPort.X2, G.ViewPort.Y2);
}

int ToPageX(int x) {
  return x + G.ViewPort.X1;
}
int ToPageY(int y) {
  return y + G.ViewPort.Y1;
}

// Back to no mode open; the generation goes on, so a display sees the change.
void ResetState() {
  // Starting again from 0 could repeat a number the display has already seen: 41 must become 42.
  // The reset also clears Result, so an error code has to be set after it.
  const uint64_t generation = G.Generation + 1;
  G = GraphState{};
  G.Generation = generation;
}

// Keeps the low four bits, so 17 becomes 1 and -1 becomes 15.
uint8_t Ink(int colour) {
  return static_cast<uint8_t>(colour & 15);
}

uint8_t FillInk() {
  // Pattern 0 fills with colour 0; any other pattern number fills with the plain fill colour.
  return G.FillPattern == 0 ? 0 : Ink(G.FillColor);
}

// Needs the pages made and sized, as the viewport is taken from the first one.
void SetDefaults() {
  G.Active = 0;
  G.Visual = 0;
  const Page& page = G.Pages[0];
  G.ViewPort = WholePage(page);
  G.Clip = true;
  G.Color = 15;
  G.BkColor = 0;
  G.FillPattern = SolidFill;
  G.FillColor = 15;
  G.Font = DefaultFont;
  G.CharSize = 1;
}

// With room for one more, which FillPoly adds to close its outline.
std::vector<RasterPoint> ToPagePoints(int count, const ScreenPoint* points) {
  // A negative count is taken as 0 and gives no points.
  std::vector<RasterPoint> result;
  result.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
  result.resize(static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < result.size(); ++i) {
    result[i] = RasterPoint{ToPageX(points[i].X), ToPageY(points[i].Y)};
  }
  return result;
}

// Rectangle extents for saved images; a header field holds at most 65536.
int Extent(int a, int b) {
  // Both ends count and their order does not matter: 10 and 19 give 10, as do 19 and 10. The
  // subtraction is done in 64 bits because far-apart coordinates would overflow an int.
  const int64_t span = static_cast<int64_t>(b) - a;
  return static_cast<int>(std::min<int64_t>(span < 0 ? -span : span, 65535)) + 1;
}

}  // namespace

void InitGraph(int16_t& GraphDriver, int16_t& GraphMode, const std::string& /*PathToDriver*/) {
  if (GraphDriver == Detect) {
    // The choice is written back, so that the caller learns which driver and mode it got.
    GraphDriver = VGA;
    GraphMode = VGAHi;
  }
  int width = 640;
  int height = 0;
  int pages = 0;
  if (GraphDriver == VGA && GraphMode == VGAHi) {
    height = 480;
    pages = 1;
  } else if (GraphDriver == EGA && GraphMode == EGAHi) {
    height = 350;
    pages = 2;
  } else {
    // A refused driver or mode also closes the mode that was open before.
    ResetState();
    G.Result = (GraphDriver == VGA || GraphDriver == EGA) ? grInvalidMode : grInvalidDriver;
    return;
  }
  // The old mode goes before the display is asked, so when OpenScreen fails no mode is open.
  ResetState();
  if (!CurrentDisplay().OpenScreen(width, height)) {
    G.Result = grNotDetected;
    return;
  }
  G.Pages.resize(static_cast<size_t>(pages));
  for (Page& page : G.Pages) {
    ResizePage(page, width, height);
  }
  SetDefaults();
  G.Open = true;
  G.Shown = true;
}

void CloseGraph() {
  if (G.Open) {
    ResetState();
  }
}

int16_t GraphResult() {
  // Fetching clears the code: a second call in a row gives grOk.
  const int16_t result = G.Result;
  G.Result = grOk;
  return result;
}

void RestoreCrtMode() {
  if (G.Open) {
    // The pages are kept, but Guard now halts on any drawing until InitGraph opens a mode again.
    G.Shown = false;
    ++G.Generation;
  }
}

int16_t InstallUserDriver(const std::string& /*Name*/) {
  G.Result = grError;
  return grError;
}

int GetMaxX() {
  Guard();
  return G.Pages[0].Width - 1;
}

int GetMaxY() {
  Guard();
  return G.Pages[0].Height - 1;
}

int GetColor() {
  Guard();
  return G.Color;
}

int GetBkColor() {
  Guard();
  return G.BkColor;
}

void ClearDevice() {
  Guard();
  // Clears the whole active page, whatever the viewport; the viewport and colours stay as set.
  std::fill(ActivePage().Pixels.begin(), ActivePage().Pixels.end(), 0);
  Touched();
}

void SetActivePage(int PageNumber) {
  Guard();
  if (PageNumber < 0 || PageNumber >= static_cast<int>(G.Pages.size())) {
    G.Result = grError;
    return;
  }
  G.Active = PageNumber;
}

void SetVisualPage(int PageNumber) {
  Guard();
  if (PageNumber < 0 || PageNumber >= static_cast<int>(G.Pages.size())) {
    G.Result = grError;
    return;
  }
  G.Visual = PageNumber;
  ++G.Generation;
}

void SetViewPort(int X1, int Y1, int X2, int Y2, bool Clip) {
  Guard();
  const Page& page = G.Pages[0];
  // The corners are screen pixels, not relative to the current viewport. On a 640 by 480 page the
  // largest is 0, 0, 639, 479. A refused viewport leaves the old one in force.
  if (X1 < 0 || Y1 < 0 || X2 >= page.Width || Y2 >= page.Height || X1 > X2 || Y1 > Y2) {
    G.Result = grError;
    return;
  }
  G.ViewPort = ClipRect{X1, Y1, X2, Y2};
  G.Clip = Clip;
}

void SetColor(int Color) {
  Guard();
  G.Color = Color & 15;
}

void SetBkColor(int Color) {
  Guard();
  G.BkColor = Color & 15;
  // The background colour is not drawn into the pages but travels with the frame, so the screen
  // changes without a pixel being touched.
  ++G.Generation;
}

void SetFillStyle(int Pattern, int Color) {
  Guard();
  G.FillPattern = Pattern;
  G.FillColor = Color & 15;
}

void SetTextStyle(int Font, int /*Direction*/, int CharSize) {
  Guard();
  if (Font == DefaultFont || Font == ScriptFont || Font == ComplexFont) {
    G.Font = Font;
  } else {
    // An unknown font still takes effect as the default one, and the size below is set either way.
    G.Font = DefaultFont;
    G.Result = grError;
  }
  G.CharSize = std::clamp(CharSize, 1, 10);
}

int TextWidth(const std::string& Text) {
  Guard();
  return FontTextWidth(G.Font, G.CharSize, Text);
}

int TextHeight(const std::string& /*Text*/) {
  Guard();
  return FontTextHeight(G.Font, G.CharSize);
}

void OutTextXY(int X, int Y, const std::string& Text) {
  Guard();
  FontDrawText(ActivePage(), DrawClip(), ToPageX(X), ToPageY(Y), G.Font, G.CharSize, Ink(G.Color),
               Text);
  Touched();
}

void Line(int X1, int Y1, int X2, int Y2) {
  Guard();
  RasterLine(ActivePage(), DrawClip(), ToPageX(X1), ToPageY(Y1), ToPageX(X2), ToPageY(Y2),
             Ink(G.Color));
  Touched();
}

void Rectangle(int X1, int Y1, int X2, int Y2) {
  Guard();
  // The first corner comes again as the fifth, to close the outline.
  const RasterPoint corners[5] = {{ToPageX(X1), ToPageY(Y1)},
                                  {ToPageX(X2), ToPageY(Y1)},
                                  {ToPageX(X2), ToPageY(Y2)},
                                  {ToPageX(X1), ToPageY(Y2)},
                                  {ToPageX(X1), ToPageY(Y1)}};
  RasterPolyline(ActivePage(), DrawClip(), corners, 5, Ink(G.Color));
  Touched();
}

void Bar(int X1, int Y1, int X2, int Y2) {
  Guard();
  RasterBar(ActivePage(), DrawClip(), ToPageX(X1), ToPageY(Y1), ToPageX(X2), ToPageY(Y2),
            FillInk());
  Touched();
}

void DrawPoly(int NumPoints, const ScreenPoint* Points) {
  Guard();
  const std::vector<RasterPoint> points = ToPagePoints(NumPoints, Points);
  RasterPolyline(ActivePage(), DrawClip(), points.data(), static_cast<int>(points.size()),
                 Ink(G.Color));
  Touched();
}

void FillPoly(int NumPoints, const ScreenPoint* Points) {
  Guard();
  std::vector<RasterPoint> points = ToPagePoints(NumPoints, Points);
  // front() below needs at least one point.
  if (points.empty()) {
    return;
  }
  const ClipRect clip = DrawClip();
  RasterFillPolygon(ActivePage(), clip, points.data(), static_cast<int>(points.size()), FillInk());
  // The outline goes on after the fill, so that the fill cannot cover it.
  points.push_back(points.front());
  RasterPolyline(ActivePage(), clip, points.data(), static_cast<int>(points.size()), Ink(G.Color));
  Touched();
}

void PutPixel(int X, int Y, int Color) {
  Guard();
  RasterPixel(ActivePage(), DrawClip(), ToPageX(X), ToPageY(Y), Ink(Color));
  Touched();
}

int GetPixel(int X, int Y) {
  Guard();
  // The viewport shifts the position but does not limit it: pixels outside it can be read.
  return RasterGetPixel(ActivePage(), ToPageX(X), ToPageY(Y));
}

uint32_t ImageSize(int X1, int Y1, int X2, int Y2) {
  Guard();
  // Four header bytes and one byte a pixel: corners 0, 0 and 9, 4 give 4 + 10 * 5 = 54. The
  // largest extents give 4294967300, more than 32 bits hold, hence the cap.
  const uint64_t size = 4 + static_cast<uint64_t>(Extent(X1, X2)) * Extent(Y1, Y2);
  return static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
}

void GetImage(int X1, int Y1, int X2, int Y2, uint8_t* Buffer) {
  Guard();
  const int width = Extent(X1, X2);
  const int height = Extent(Y1, Y2);
  const int left = ToPageX(std::min(X1, X2));
  const int top = ToPageY(std::min(Y1, Y2));
  // The header holds each extent less one, low byte first, so that 65536 fits two bytes. A width
  // of 300 is stored as 299, bytes 43 and 1.
  Buffer[0] = static_cast<uint8_t>((width - 1) & 0xFF);
  Buffer[1] = static_cast<uint8_t>((width - 1) >> 8);
  Buffer[2] = static_cast<uint8_t>((height - 1) & 0xFF);
  Buffer[3] = static_cast<uint8_t>((height - 1) >> 8);
  uint8_t* out = Buffer + 4;
  const Page& page = ActivePage();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      *out++ = RasterGetPixel(page, left + x, top + y);
    }
  }
}

// Takes the layout GetImage writes, and trusts its header for how many bytes to read. The
// operation is ignored: the image is drawn the same way whatever it says.
void PutImage(int X, int Y, const uint8_t* Buffer, int /*Op*/) {
  Guard();
  const int width = (Buffer[0] | (Buffer[1] << 8)) + 1;
  const int height = (Buffer[2] | (Buffer[3] << 8)) + 1;
  const uint8_t* in = Buffer + 4;
  Page& page = ActivePage();
  const ClipRect clip = DrawClip();
  const int left = ToPageX(X);
  const int top = ToPageY(Y);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The input moves on for clipped pixels too, or the rows after them would shift.
      RasterPixel(page, clip, left + x, top + y, *in++);
    }
  }
  Touched();
}

ScreenFrame CurrentScreen() {
  ScreenFrame frame;
  // Given even with no graphics shown, so that a display notices a mode being closed or hidden.
  frame.Generation = G.Generation;
  if (G.Open && G.Shown) {
    const Page& page = G.Pages[static_cast<size_t>(G.Visual)];
    frame.Graphics = true;
    frame.Width = page.Width;
    frame.Height = page.Height;
    // Points into the page itself, without a copy: the frame must not be used after InitGraph or
    // CloseGraph has dropped the pages.
    frame.Pixels = page.Pixels.data();
    frame.BkColor = G.BkColor;
  }
  return frame;
}
