/*
 * Maps a configuration number to a driver and mode and hands them to InitGraph.
 */
#include "screenkit/graphics_modes.h"

#include "platform/graph/graph.h"

void OpenGraphics(int16_t Config, std::string DriverPath) {
  int16_t driver = 0;
  int16_t mode = 0;
  switch (Config) {
    case MenuConfig:
      driver = VGA;
      mode = VGAHi;
      InitGraph(driver, mode, DriverPath);
      break;
    case Svga256Config:
      // The driver number is known only once the driver is installed, so this must precede
      // InitGraph.
      driver = InstallUserDriver("svga256");
      mode = 2;
      InitGraph(driver, mode, DriverPath);
      break;
    case EgaConfig:
      driver = EGA;
      mode = EGAHi;
      InitGraph(driver, mode, "");
      break;
    default:
      break;
  }
}
