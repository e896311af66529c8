// Save Object: asks for a file name and writes TheObject to it.
#pragma once

// Asks for a name in a text box over the top of the screen, which it puts back afterwards, and
// replaces the file of that name (used exactly as typed) with TheObject's 6002 bytes; the old
// file is never left half-written. When the save fails (the empty name included) nothing on
// the disk changes, the failure notice with its reason is left on the screen and one key is
// read. Changes no program state.
void SaveObjectDialog();
