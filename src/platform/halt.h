// Ending the process from anywhere, the way the system's fatal paths and Quit do.
#pragma once

// Flushes the console, closes the display and ends the process with this exit status.
[[noreturn]] void Halt(int status);

// Something to run when the process ends through Halt (the window display closes its window).
void AtHalt(void (*cleanup)());
