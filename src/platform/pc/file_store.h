// Files of fixed-size records, the way the system keeps its objects. The reasons given on failure
// are short sentences for the user, e.g. "No such file or directory.".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whether the name is an ordinary file that can be opened for reading, read-only or not; false
// with the reason otherwise ("Permission denied.", "Is a directory.", ...). Nothing is read or
// changed, and a pipe or device is never waited on. The empty name never opens.
bool FileOpensForReading(const std::string& name, std::string& reason);

// Reads at most limit bytes from the start of the file; false with a reason when it cannot be read.
bool ReadFileStart(const std::string& name, size_t limit, std::vector<uint8_t>& bytes,
                   std::string& reason);

// Replaces the file with these bytes so that it is never seen half-written: the bytes go to a new
// temporary file in the same folder (a name no object-file pattern matches), are flushed to the
// disk, and the temporary file is renamed over the name; the display is then told
// (FolderChanged), so that the file is kept wherever the display keeps files before this returns.
// On any failure the old file is as it was, no temporary file is left, and the result is false
// with a reason.
bool ReplaceFile(const std::string& name, const uint8_t* bytes, size_t size, std::string& reason);

// For tests of full disks and failing hardware: while set, the write of a replacement fails after
// this many bytes with "No space left on device.". A negative value (the default) turns it off.
void SetWriteFailureAfter(long bytes);
