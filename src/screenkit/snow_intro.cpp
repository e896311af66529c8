#include "screenkit/snow_intro.h"

#include "platform/graph/graph.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"

namespace {

constexpr int SnowColour = 15;
constexpr int FirstPlacementMargin = 25;

int16_t RandomSpeed() {
  return static_cast<int16_t>(Random(SnowMaxSpeed) + 1);
}

void StartAtTop(Snowflake& flake) {
  flake.X = static_cast<int16_t>(Random(GetMaxX()));
  flake.Y = -1;
  flake.Speed = RandomSpeed();
}

// A row of three above the lit pixel found and one above its middle, so snow piles upward.
void Settle(int x, int litRow) {
  PutPixel(x, litRow - 1, SnowColour);
  PutPixel(x - 1, litRow - 1, SnowColour);
  PutPixel(x + 1, litRow - 1, SnowColour);
  PutPixel(x, litRow - 2, SnowColour);
}

void MoveFlake(Snowflake& flake) {
  const int oldRow = flake.Y;
  flake.Y = static_cast<int16_t>(flake.Y + flake.Speed);
  // Rows off the screen read as black, so flakes pass above and below the edges freely.
  for (int row = oldRow; row <= flake.Y; ++row) {
    if (GetPixel(flake.X, row) != 0) {
      Settle(flake.X, row);
      flake.Y = static_cast<int16_t>(GetMaxY() + 1);
      break;
    }
  }
  if (flake.Y >= GetMaxY()) {
    StartAtTop(flake);
  }
}

}  // namespace

void DrawSnow(const Snowfall& Flakes, uint8_t Colour) {
  for (const Snowflake& flake : Flakes) {
    PutPixel(flake.X, flake.Y, Colour);
  }
}

void MoveSnow(Snowfall& Flakes) {
  for (Snowflake& flake : Flakes) {
    MoveFlake(flake);
  }
}

void SnowIntro() {
  Randomize();
  Snowfall flakes;
  for (Snowflake& flake : flakes) {
    flake.X = static_cast<int16_t>(Random(GetMaxX()));
    flake.Y = static_cast<int16_t>(Random(GetMaxY() - FirstPlacementMargin));
    flake.Speed = RandomSpeed();
  }
  for (;;) {
    DrawSnow(flakes, SnowColour);
    Delay(SnowFrameMs);
    DrawSnow(flakes, 0);
    MoveSnow(flakes);
    if (KeyPressed()) {
      return;
    }
  }
}
