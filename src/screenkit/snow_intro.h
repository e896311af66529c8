// The title screen's snowfall: white flakes fall down the screen and settle on any lit pixel
// (the title's strokes and snow already settled) until a key is waiting.
#pragma once

#include <array>
#include <cstdint>

constexpr int SnowflakeCount = 200;
constexpr uint8_t SnowMaxSpeed = 3;
constexpr uint32_t SnowFrameMs = 190;

struct Snowflake {
  int16_t X = 0;
  int16_t Y = 0;      // -1 is the row just above the screen
  int16_t Speed = 1;  // rows a frame, 1 to SnowMaxSpeed
};

// Flake i (numbered from 1) is [i - 1].
using Snowfall = std::array<Snowflake, SnowflakeCount>;

// Seeds the random source from the clock, places the flakes, and runs frames (draw, wait 190 ms,
// erase, move) until a key is waiting at the end of one; the key is left unread. Needs an open
// graphics mode with the title drawn; the flakes are erased when it returns.
void SnowIntro();

// Plots every flake in Colour.
void DrawSnow(const Snowfall& Flakes, uint8_t Colour);
// Moves every flake, in order, by its speed. A flake that meets a lit pixel on its way (rows from
// the old Y to the new Y, both included) leaves a four-pixel pattern above it and, like a flake
// that reaches the bottom row, starts again at row -1 with a new column and speed.
void MoveSnow(Snowfall& Flakes);
