// The diagnostic --echo-keys: opens the 640x350 mode and shows every key code the program would
// read, on the screen and on standard output (one line a code, flushed at once), until a plain
// Esc. For people checking their keyboard, and for the window's tests.
#pragma once

// Ends the process with exit status 1 when the mode cannot be opened.
void EchoKeys();
