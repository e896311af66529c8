// The temporary files of saves and how the ones left behind are cleared away.
//
// A save writes "FOLDER/.tessaloom-save-PID-XXXXXXXXXXXXXXXX" (PID the saving process, then 16
// random hexadecimal digits) and holds an exclusive lock on it from the moment it is made until
// it has been renamed or removed. Such a file outlives its save only when the process was killed
// outright (SIGKILL, a power loss). A file is stale, and is removed, only when its name has
// exactly that form, it belongs to the user who saves now, it was last written more than
// StaleAfterSeconds ago and no one holds its lock. The lock decides, not the PID: a save in
// another PID namespace sharing the folder may have any PID. The age covers the moment between
// making the file and locking it, and a user's own file that happens to look like one.
#pragma once

#include <string>

// How long a temporary file must have gone unwritten before it may be taken for a leftover.
constexpr long StaleAfterSeconds = 300;

// A new name for a temporary file of this process, random each time.
std::string TemporaryFileName();

// Whether the name (without its folder) has the form TemporaryFileName gives.
bool IsTemporaryFileName(const char* name);

// Removes the stale temporary files of saves in the folder open as folder; anything else is left
// alone. A process looks through one folder at most once every 10 seconds, so that many saves
// into a large folder do not read it again each time.
void RemoveStaleTemporaryFiles(int folder);
