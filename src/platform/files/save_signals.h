// A save interrupted by SIGINT, SIGTERM or SIGHUP removes its temporary file, and the process
// then ends as the signal would have ended it (its default action, so the parent sees the
// signal). A signal the process ignores stays ignored; outside a save every disposition is left
// as the program has it.
#pragma once

#include <string>

// Holds the three signals back from this thread while a temporary file is being made, so that
// none arrives before there is a name to remove.
void HoldSaveSignals();

// From here on the three signals remove name in the open folder (the temporary file just made)
// and end the process. Releases what HoldSaveSignals held. False, and the signals still held,
// when the name is too long to keep for the handler.
bool GuardTemporaryFile(int folder, const std::string& name);

// The save is over (the file renamed or removed): the program's own dispositions and signal mask
// come back, and a signal that arrived while held is delivered to them now.
void ReleaseSaveSignals();
