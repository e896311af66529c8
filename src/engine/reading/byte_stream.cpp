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
