// A file read from its start a piece at a time, for readers that must never hold a large file
// whole. The reasons given on failure are the short sentences of file_store.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct FilePieces {
  int Descriptor = -1;  // -1 while no file is open
  long long Size = -1;  // the file's length, -1 while none is open
};

// Opens the ordinary file for reading, without waiting; false with a reason when it cannot be
// opened or is not an ordinary file ("A FIFO, not a regular file.", regular_file.h).
bool OpenFilePieces(const std::string& name, FilePieces& file, std::string& reason);

// Reads the next bytes, at most size of them, into `into`; count is 0 at the end of the file.
// False with a reason when the read fails.
bool ReadFilePiece(FilePieces& file, uint8_t* into, size_t size, size_t& count,
                   std::string& reason);

// Reads the bytes from `at` on, at most size of them, into `into`, leaving the reading where it
// was; count is 0 past the end of the file. Any number of threads may read so at once.
bool ReadFilePieceAt(const FilePieces& file, unsigned long long at, uint8_t* into, size_t size,
                     size_t& count, std::string& reason);

// Puts the reading back at the file's start; false with a reason when it cannot be.
bool RestartFilePieces(FilePieces& file, std::string& reason);

// Closes the file, if one is open.
void CloseFilePieces(FilePieces& file);
