// The one way the programs write a file: object files, exports, pictures. The bytes go to a new
// temporary file in the same folder (a dot-file no object-file pattern matches, see
// stale_temporary_files.h), are flushed to the disk, and only then take the name, so that the
// name never shows a half-written file. The writer works relative to the folder, so that any
// name the system takes can be written, however long.
//
// The name is replaced, never written through: a symbolic link there is itself replaced by the
// new file and whatever it pointed at is left as it was. A regular file there keeps its
// permissions (and one that may not be written is refused); a new file gets those a plain create
// gives it. A folder, FIFO, device or socket at the name is refused. On any failure the name is
// as it was, no temporary file is left, and the result is false with a reason, a short sentence
// for the user ("No space left on device.", "Is a directory.", "A FIFO, not a regular file.").
// SIGINT, SIGTERM and SIGHUP during the write remove the temporary file and end the process as
// the signal does (save_signals.h); every write first clears away the temporary files that
// killed processes left in its folder, and only those. After a write the display is told
// (FolderChanged), so that the file is kept wherever the display keeps files (the web page's
// storage) before the call returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the bytes as the file name, replacing what was there.
bool ReplaceFile(const std::string& name, const uint8_t* bytes, size_t size, std::string& reason);

// Writes the bytes as the file name only if no file of that name exists, deciding that in the
// same step that gives the name (a file made meanwhile by anyone else is never replaced). When
// the name is taken, false with taken set and nothing written.
bool CreateNewFile(const std::string& name, const uint8_t* bytes, size_t size, bool& taken,
                   std::string& reason);
