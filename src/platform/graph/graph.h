// The graphics library: the classic calls of a 16-colour PC graphics card, over pages of
// colour indexes in memory. One program-wide library state, as on the original machine.
//
// Coordinates: pixels, x to the right and y downward, (0, 0) the top-left corner of the
// current viewport; every corner given to a call is inclusive. Any int is accepted; drawing is
// clipped to the viewport (when clipping is on) and to the page, before any stepping.
//
// The guard: every call below except InitGraph, CloseGraph, GraphResult, RestoreCrtMode and
// InstallUserDriver needs an open mode. Without one the process ends with exit status 1 after
// "Graphics Error: Graphics not initialized (use InitGraph)", or after RestoreCrtMode with
// "Graphics Error:  Not in graphics mode".
#pragma once

#include <cstdint>
#include <string>

// Driver and mode numbers.
constexpr int16_t Detect = 0;
constexpr int16_t EGA = 3;
constexpr int16_t EGAHi = 1;
constexpr int16_t VGA = 9;
constexpr int16_t VGAHi = 2;

// GraphResult values.
constexpr int16_t grOk = 0;
constexpr int16_t grNoInitGraph = -1;
constexpr int16_t grNotDetected = -2;
constexpr int16_t grInvalidDriver = -4;
constexpr int16_t grInvalidMode = -10;
constexpr int16_t grError = -11;

constexpr int SolidFill = 1;
constexpr int HorizDir = 0;
constexpr int CopyPut = 0;
constexpr int DefaultFont = 0;
constexpr int ScriptFont = 5;
constexpr int ComplexFont = 8;

// A pixel position of DrawPoly and FillPoly.
struct ScreenPoint {
  int16_t X = 0;
  int16_t Y = 0;
};

// Opens (VGA, VGAHi): 640x480, one page; or (EGA, EGAHi): 640x350, pages 0 and 1. Any other pair,
// or a display that cannot show graphics, fails: GraphResult is non-zero and no mode is open.
// After a success: viewport the whole screen with clipping on, active and visual page 0, colour
// and fill colour 15 with solid fill, background 0, font 0 at size 1 horizontal, every page
// cleared. The path names where driver files would be; this library needs none.
void InitGraph(int16_t& GraphDriver, int16_t& GraphMode, const std::string& PathToDriver);
// Closes the open mode and shows the text screen; does nothing when no mode is open.
void CloseGraph();
// The result of the last operation that sets one; reading it resets it to grOk.
int16_t GraphResult();
// Shows the text screen; the library stays initialised but refuses to draw.
void RestoreCrtMode();
// Registers a user driver by name. This library has none: the result is always an error number,
// and InitGraph with it fails.
int16_t InstallUserDriver(const std::string& Name);

int GetMaxX();  // the largest x of the screen (639)
int GetMaxY();  // the largest y of the screen (479 or 349)
int GetColor();
int GetBkColor();

void ClearDevice();            // the active page to index 0; the viewport's origin kept
void SetActivePage(int Page);  // the page drawn on (0 or 1 in EGA; only 0 in VGA)
void SetVisualPage(int Page);  // the page shown
void SetViewPort(int X1, int Y1, int X2, int Y2, bool Clip);  // screen coordinates
void SetColor(int Color);                                     // 0..15, for lines, outlines and text
void SetBkColor(int Color);                 // what index 0 shows, on every page, at once
void SetFillStyle(int Pattern, int Color);  // only SolidFill is drawn solid; others as solid
void SetTextStyle(int Font, int Direction, int CharSize);  // fonts 0, 5, 8; sizes 1..10

int TextWidth(const std::string& Text);   // pixels, in the current text style
int TextHeight(const std::string& Text);  // pixels, in the current text style
// Text placed by the top-left corner of its first character. Bytes are code page 866.
void OutTextXY(int X, int Y, const std::string& Text);

void Line(int X1, int Y1, int X2, int Y2);                // both end points lit
void Rectangle(int X1, int Y1, int X2, int Y2);           // the outline, in the drawing colour
void Bar(int X1, int Y1, int X2, int Y2);                 // filled in the fill colour, no outline
void DrawPoly(int NumPoints, const ScreenPoint* Points);  // a polyline through the points
// The interior (even-odd rule) in the fill colour, then the closed outline in the drawing colour.
void FillPoly(int NumPoints, const ScreenPoint* Points);
void PutPixel(int X, int Y, int Color);
int GetPixel(int X, int Y);  // the colour index; 0 outside the page

// Saving screen areas. A buffer holds a 4-byte header (width and height) and one byte a pixel.
uint32_t ImageSize(int X1, int Y1, int X2, int Y2);
void GetImage(int X1, int Y1, int X2, int Y2, uint8_t* Buffer);  // parts off the page read 0
void PutImage(int X, int Y, const uint8_t* Buffer, int Op);      // copied, clipped
