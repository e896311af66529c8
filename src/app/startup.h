// The program itself, as the platform runs it.
#pragma once

// The title and its snowfall, then the object file named on the command line (StartFile), if
// any, loaded as Load Object loads one, then the main menu until Quit.
void ProgramMain();
