// The three graphics configurations of the screen toolkit.
#pragma once

#include <cstdint>
#include <string>

constexpr int16_t MenuConfig = 1;     // VGA 640x480, one page: title, menus and dialogs
constexpr int16_t Svga256Config = 2;  // the user driver "svga256", mode 2
constexpr int16_t EgaConfig = 3;      // EGA 640x350, two pages

// Opens configuration Config; any other number opens nothing. Checks and reports nothing: a
// failed opening simply leaves no mode open. Configuration 3 always passes the empty path.
void OpenGraphics(int16_t Config, std::string DriverPath);
