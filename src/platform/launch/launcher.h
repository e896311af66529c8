// The command line of the platform stand-in: it only chooses how the screen and keyboard are
// provided, then runs the system.
//   tessaloom                         the window
//   tessaloom --scale N               the window at N times the screen size
//   tessaloom --fullscreen            the window in desktop full screen
//   tessaloom --headless --keys FILE [--shots DIR]
//   tessaloom --echo-keys [...]         the key codes the program would read, until Esc
//   tessaloom --help | --version
#pragma once

// Parses the options, installs the display and runs programMain (or the key echo). Returns the exit
// status for main: 0 when programMain returns, 2 on bad usage; the system's own exits go through
// Halt.
int RunPlatform(int argc, char** argv, void (*programMain)());
