/*
 * Defines the program's shared settings; the initial values of those that InitDefaults sets are
 * repeated there, so a new default must be changed in both places.
 */
#include "model/program_state.h"

bool ObjectLoaded = false;
bool ParallelMode = false;
bool FillMode = false;
bool ShowBanner = true;
uint16_t LineColor = 15;
uint16_t BackColor = 0;
uint16_t FillColor = 1;
Real48 ProjectionDepth;
bool MenuGraphicsOpen = false;
int16_t MaxX = 0;
int16_t MaxY = 0;
int16_t CenterX = 0;
int16_t CenterY = 0;

void InitDefaults() {
  ObjectLoaded = false;
  ParallelMode = false;
  FillMode = false;
  ShowBanner = true;
  LineColor = 15;
  BackColor = 0;
  FillColor = 1;
}
