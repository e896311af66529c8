// The temporary files of saves and how the ones left behind are cleared away.
//
// A save writes "FOLDER/.tessaloom-save-PID-XXXXXX" (PID the saving process, XXXXXX random) and
// holds an exclusive lock on it while it writes. Such a file outlives its save only when the
// process was killed outright (SIGKILL, a power loss). A file is stale, and is removed, when no
// live process has the PID of its name and no one holds its lock: the PID covers the moment
// between creating the file and locking it, the lock a PID that means another process elsewhere
// (another PID namespace sharing the folder).
#pragma once

#include <string>

// The pattern mkstemp fills in for a save by this process into folder.
std::string TemporaryFilePattern(const std::string& folder);

// Removes the stale temporary files of saves in folder; anything else is left alone. A process
// looks through one folder at most once every 10 seconds, so that many saves into a large folder
// do not read it again each time.
void RemoveStaleTemporaryFiles(const std::string& folder);
