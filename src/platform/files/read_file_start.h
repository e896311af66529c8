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

// Reads at most limit bytes from the start of the file; false with a reason when it cannot be read
// or is not a regular file (regular_file.h). Files are written by file_writer.h.
bool ReadFileStart(const std::string& name, size_t limit, std::vector<uint8_t>& bytes,
                   std::string& reason);
