#include "engine/reading/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t PieceSize = size_t{64} << 10;

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

ByteStream MemoryStream(const uint8_t* bytes, size_t size) {
  ByteStream stream;
  stream.Size = static_cast<long long>(size);
  size_t at = 0;
  stream.Pull = [bytes, size, at](uint8_t* into, size_t room, size_t& count, std::string&) mutable {
    count = std::min(room, size - at);
    if (count > 0) {
      std::memcpy(into, bytes + at, count);
    }
    at += count;
    return true;
  };
  stream.ReadAt = [bytes, size](unsigned long long from, uint8_t* into, size_t room, size_t& count,
                                std::string&) {
    count = from < size ? std::min<size_t>(room, size - static_cast<size_t>(from)) : 0;
    if (count > 0) {
      std::memcpy(into, bytes + from, count);
    }
    return true;
  };
  return stream;
}

StreamBuffer BufferStream(ByteStream& source) {
  StreamBuffer in;
  in.Source = &source;
  return in;
}

bool FillStream(StreamBuffer& in, size_t count) {
  while (in.End - in.Start < count && !in.Ended) {
    if (!in.Failure.empty()) {
      return false;
    }
    // Keep the unread bytes at the front, and room for a whole piece after them.
    if (in.Start > 0) {
      std::memmove(in.Bytes.data(), in.Bytes.data() + in.Start, in.End - in.Start);
      in.End -= in.Start;
      in.Start = 0;
    }
    const size_t wanted = std::max(count, in.End + PieceSize);
    if (in.Bytes.size() < wanted) {
      in.Bytes.resize(std::max(wanted, std::min(2 * in.Bytes.size(), LongestLine + PieceSize)));
    }
    size_t got = 0;
    if (!in.Source->Pull(in.Bytes.data() + in.End, in.Bytes.size() - in.End, got, in.Failure)) {
      if (in.Failure.empty()) {
        in.Failure = "the file could not be read.";
      }
      return false;
    }
    in.End += got;
    in.Ended = got == 0;
  }
  return in.Failure.empty();
}

// Takes the line of length bytes at the buffer's start, and its break when it has one.
void TakeLine(StreamBuffer& in, size_t length, bool broken, std::string_view& line) {
  line = std::string_view(reinterpret_cast<const char*>(in.Bytes.data()) + in.Start, length);
  const size_t taken = broken ? length + 1 : length;
  in.Start += taken;
  in.Taken += taken;
  ++in.Line;
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
}

bool NextLine(StreamBuffer& in, std::string_view& line) {
  // The common case first: the whole line is in the buffer.
  if (in.End > in.Start) {
    const char* start = reinterpret_cast<const char*>(in.Bytes.data()) + in.Start;
    const void* end = std::memchr(start, '\n', in.End - in.Start);
    const size_t length = end != nullptr ? static_cast<const char*>(end) - start : 0;
    if (end != nullptr && length <= LongestLine) {
      TakeLine(in, length, true, line);
      return true;
    }
  }
  size_t searched = 0;
  for (;;) {
    const char* begin = reinterpret_cast<const char*>(in.Bytes.data()) + in.Start;
    const size_t have = in.End - in.Start;
    const void* found =
        have > searched ? std::memchr(begin + searched, '\n', have - searched) : nullptr;
    if (found != nullptr || (in.Ended && have > 0)) {
      const size_t length = found != nullptr ? static_cast<const char*>(found) - begin : have;
      if (length > LongestLine) {
        break;
      }
      TakeLine(in, length, found != nullptr, line);
      return true;
    }
    if (in.Ended || !in.Failure.empty()) {
      return false;
    }
    if (have > LongestLine) {
      break;
    }
    searched = have;
    if (!FillStream(in, have + 1)) {
      return false;
    }
  }
  in.Failure = "line " + std::to_string(in.Line + 1) + " is longer than " +
               std::to_string(LongestLine >> 20) + " MiB; not a model this tool reads.";
  return false;
}

namespace {

// Appends the source's bytes from `at` on, at most `size` of them; false when the read fails.
bool AppendAt(ByteStream& source, unsigned long long at, size_t size, StreamBuffer& in,
              size_t& count) {
  const size_t held = in.Bytes.size();
  in.Bytes.resize(held + size);
  if (!source.ReadAt(at, in.Bytes.data() + held, size, count, in.Failure)) {
    in.Bytes.resize(held);
    if (in.Failure.empty()) {
      in.Failure = "the file could not be read.";
    }
    return false;
  }
  in.Bytes.resize(held + count);
  return true;
}

// Appends the bytes from `at` on, all of `size` unless the source ends first; false when a read
// fails; ended is set when it did end.
bool AppendAll(ByteStream& source, unsigned long long at, size_t size, StreamBuffer& in,
               bool& ended) {
  ended = false;
  for (size_t got = 0; got < size;) {
    size_t count = 0;
    if (!AppendAt(source, at + got, size - got, in, count)) {
      return false;
    }
    if (count == 0) {
      ended = true;
      return true;
    }
    got += count;
  }
  return true;
}

}  // namespace

bool ReadLineStretch(ByteStream& source, unsigned long long begin, unsigned long long end,
                     bool last, StreamBuffer& in) {
  std::vector<uint8_t> room;
  room.swap(in.Bytes);
  in = BufferStream(source);
  in.Bytes.swap(room);
  in.Bytes.clear();
  in.Ended = true;
  // From the byte before begin, to know whether a line starts at begin.
  const unsigned long long from = begin == 0 ? 0 : begin - 1;
  bool ended = false;
  if (!AppendAll(source, from, static_cast<size_t>(end - from), in, ended)) {
    return false;
  }
  if (begin > 0) {
    // The first line starts after the first break from begin - 1 on; with none before end, the
    // stretch has no line.
    const char* bytes = reinterpret_cast<const char*>(in.Bytes.data());
    const void* brk = std::memchr(bytes, '\n', std::min<size_t>(in.Bytes.size(), end - begin));
    if (brk == nullptr) {
      return true;
    }
    in.Start = static_cast<size_t>(static_cast<const char*>(brk) - bytes) + 1;
  }
  // The last line ends at the first break from end - 1 on, or at the source's end.
  size_t searched = static_cast<size_t>(end - 1 - from);
  for (;;) {
    const char* bytes = reinterpret_cast<const char*>(in.Bytes.data());
    const void* brk = last || searched >= in.Bytes.size()
                          ? nullptr
                          : std::memchr(bytes + searched, '\n', in.Bytes.size() - searched);
    if (brk != nullptr || ended) {
      in.End = brk != nullptr ? static_cast<size_t>(static_cast<const char*>(brk) - bytes) + 1
                              : in.Bytes.size();
      return true;
    }
    if (in.Bytes.size() > static_cast<size_t>(end - from) + LongestLine) {
      in.Failure = "a line is longer than " + std::to_string(LongestLine >> 20) + " MiB.";
      return false;
    }
    searched = std::max(searched, in.Bytes.size());
    if (!AppendAll(source, from + in.Bytes.size(), PieceSize, in, ended)) {
      return false;
    }
  }
}

bool TakeBytes(StreamBuffer& in, size_t count, const uint8_t*& bytes) {
  if (!FillStream(in, count) || in.End - in.Start < count) {
    return false;
  }
  bytes = in.Bytes.data() + in.Start;
  in.Start += count;
  in.Taken += count;
  return true;
}

bool StreamAtEnd(StreamBuffer& in) {
  return FillStream(in, 1) && in.End == in.Start;
}

std::string_view NextWord(std::string_view& rest) {
  size_t i = 0;
  while (i < rest.size() && IsBlank(rest[i])) {
    ++i;
  }
  size_t end = i;
  while (end < rest.size() && !IsBlank(rest[end])) {
    ++end;
  }
  const std::string_view word = rest.substr(i, end - i);
  rest.remove_prefix(end);
  return word;
}
