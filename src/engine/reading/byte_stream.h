// Where a model reader's bytes come from, and the buffer through which it reads them: a piece at
// a time, so that no reader ever holds a file whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ByteStream {
  // Puts the next bytes, at most size of them, into `into` and sets count, 0 at the end; false
  // with a reason when they cannot be read.
  std::function<bool(uint8_t* into, size_t size, size_t& count, std::string& reason)> Pull;
  long long Size = -1;  // how many bytes the stream holds in all, -1 when not known
  // Starts the stream over from its first byte; false with a reason when that fails. Empty for
  // a stream that cannot be read twice.
  std::function<bool(std::string& reason)> Restart;
  // Puts the bytes from `at` on, at most size of them, into `into` and sets count, 0 past the
  // end, without moving the stream; false with a reason when they cannot be read. Any number of
  // threads may call it at once. Empty for a stream that cannot be read so.
  std::function<bool(unsigned long long at, uint8_t* into, size_t size, size_t& count,
                     std::string& reason)>
      ReadAt;
};

// A stream over bytes in memory, which must outlive it; it can be read at any place.
ByteStream MemoryStream(const uint8_t* bytes, size_t size);

// The unread bytes of a stream, [Start, End) of Bytes, refilled as they are taken.
struct StreamBuffer {
  ByteStream* Source = nullptr;
  std::vector<uint8_t> Bytes;
  size_t Start = 0;
  size_t End = 0;
  bool Ended = false;            // the stream has nothing more to give
  std::string Failure;           // why a read failed; empty while none has
  unsigned long long Taken = 0;  // bytes taken so far
  unsigned long Line = 0;        // lines taken so far by NextLine
};

constexpr size_t LongestLine = size_t{1} << 20;
// The bytes a buffer asks its stream for at a time: few enough to stay in the processor's
// cache while its lines are read. Its room is twice that while the lines are short.
constexpr size_t StreamReadSize = size_t{64} << 10;

// A buffer over the stream, with nothing read yet.
StreamBuffer BufferStream(ByteStream& source);

// Makes at least `count` bytes readable unless the stream ends first; false when a read failed
// (Failure says why). count must be at most LongestLine.
bool FillStream(StreamBuffer& in, size_t count);

// The next line without its line break (LF or CR LF), taken; false at the end of the stream, when
// a read failed, or when the line is longer than LongestLine (Failure says which).
bool NextLine(StreamBuffer& in, std::string_view& line);

// The end of the bytes in the buffer, past the line NextLine last gave, which lies in them: a
// reader may look on beyond that line's end up to here (its line break, then what follows).
inline const char* ReadableEnd(const StreamBuffer& in) {
  return reinterpret_cast<const char*>(in.Bytes.data()) + in.End;
}

// The lines of the source that start from byte `begin` up to `end`, as a stream read from their
// place a buffer's room at a time (the source must outlive it, and be readable at any place);
// with `last`, every line from begin to the source's end. A buffer over Stream counts its lines
// from 0, and refuses a line longer than LongestLine as any buffer does. Stream reads through
// the record, which stays where it is made.
struct LineStretch {
  LineStretch(ByteStream& source, unsigned long long begin, unsigned long long end, bool last);
  LineStretch(const LineStretch&) = delete;
  LineStretch& operator=(const LineStretch&) = delete;

  ByteStream Stream;
  ByteStream& Source;
  unsigned long long End;
  bool Last;
  unsigned long long At;  // the next byte to read: from the one before begin, to know whether a
                          // line starts at begin
  bool Started;           // the first line's start is found
  bool Done = false;
};

// The next `count` bytes (at most LongestLine), taken; false when the stream ends before them or a
// read fails.
bool TakeBytes(StreamBuffer& in, size_t count, const uint8_t*& bytes);

// Whether the stream has no byte left; false as well when a read failed.
bool StreamAtEnd(StreamBuffer& in);

// The next word of a text, split at blanks, tabs and other control characters, taken off `rest`;
// empty when none is left.
std::string_view NextWord(std::string_view& rest);
