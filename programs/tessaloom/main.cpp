/*
 * Hands ProgramMain and the command line to RunPlatform, whose result becomes the exit status.
 */
#include "app/startup.h"
#include "platform/launch/launcher.h"

int main(int argc, char** argv) {
  return RunPlatform(argc, argv, ProgramMain);
}
