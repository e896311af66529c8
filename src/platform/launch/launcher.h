// The command line of the platform stand-in: it chooses how the screen and keyboard are
// provided and which object file, if any, the program loads at start, then runs the system.
//   tessaloom [FILE]                  the window
//   tessaloom --scale N               the window at N times the screen size
//   tessaloom --fullscreen            the window in desktop full screen
//   tessaloom --headless --keys SCRIPT [--shots DIR] [FILE]
//   tessaloom --echo-keys [...]       the key codes the program would read, until Esc
//   tessaloom --help | --version
// With FILE the program works in that file's folder (so that Save and the file list are there)
// and finds the file's own name in StartFile; a folder it cannot enter leaves it in the current
// one with FILE as given, whose load then says why it fails. A key script and a shot folder
// named relative to the starting folder stay so.
#pragma once

// Parses the options, installs the display and runs programMain (or the key echo). Returns the exit
// status for main: 0 when programMain returns, 2 on bad usage; the system's own exits go through
// Halt.
int RunPlatform(int argc, char** argv, void (*programMain)());
