// Ending the process from anywhere, the way the system's fatal paths and Quit do.
#pragma once

// Flushes the console, closes the display and ends the process with this exit status.
[[noreturn]] void Halt(int status);

// Something to run when the process ends through Halt (the window display closes its window).
void AtHalt(void (*cleanup)());

// For hosts that run the program inside their own process again and again (the fuzzers, the
// long-running tests): while set, Halt runs the cleanups and hands the status to handler instead
// of ending the process. The handler must not return; it throws back to the host. Null (the
// default) restores the exit.
void SetHaltHandler(void (*handler)(int status));
