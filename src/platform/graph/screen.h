// What the screen shows, for the displays: the visible page of the open mode, or the text
// screen. Filled by the graphics library; read by the window, the headless shots and the tests.
#pragma once

#include <cstdint>

struct ScreenFrame {
  bool Graphics = false;  // false while the text screen is shown
  int Width = 640;        // of the text screen too, so that a shot has a size
  int Height = 480;
  const uint8_t* Pixels = nullptr;  // Width x Height indexes, row by row; null for text
  int BkColor = 0;                  // the colour index 0 shows
  uint64_t Generation = 0;          // changes whenever what is shown may have changed
};

ScreenFrame CurrentScreen();
