#include "engine/reading/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace {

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
    const size_t wanted = std::max(count, in.End + StreamReadSize);
    if (in.Bytes.size() < wanted) {
      in.Bytes.resize(
          std::max(wanted, std::min(2 * in.Bytes.size(), LongestLine + StreamReadSize)));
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

// How far past its end a stretch is read at first to find where its last line ends.
constexpr size_t StretchOver = size_t{4} << 10;

namespace {

// The stretch's next bytes: its first line's start found, its last line's end.
bool PullStretch(LineStretch& stretch, uint8_t* into, size_t room, size_t& count,
                 std::string& reason) {
  const unsigned long long end = stretch.End;
  unsigned long long& at = stretch.At;
  count = 0;
  while (!stretch.Done && count == 0) {
    // Up to a little past end, where the last line most likely ends: the rest of a buffer's
    // room read beyond it would be read again by the next stretch, for nothing.
    const size_t wanted =
        stretch.Last || at >= end
            ? room
            : static_cast<size_t>(std::min<unsigned long long>(room, end - at + StretchOver));
    size_t got = 0;
    if (!stretch.Source.ReadAt(at, into, wanted, got, reason)) {
      if (reason.empty()) {
        reason = "the file could not be read.";
      }
      return false;
    }
    const unsigned long long from = at;
    at += got;
    stretch.Done = got == 0;
    size_t skip = 0;
    if (!stretch.Started && got > 0) {
      // The first line starts after the first break from begin - 1 on; with none before
      // end, the stretch has no line.
      const size_t before = static_cast<size_t>(std::min<unsigned long long>(got, end - 1 - from));
      const void* brk = std::memchr(into, '\n', before);
      stretch.Done = brk == nullptr && at >= end - 1;
      if (brk == nullptr) {
        continue;
      }
      skip = static_cast<size_t>(static_cast<const uint8_t*>(brk) - into) + 1;
      stretch.Started = true;
    }
    size_t kept = got;
    if (!stretch.Last && at > end - 1) {
      // The last line ends at the first break from end - 1 on, or at the source's end.
      const size_t search = static_cast<size_t>(std::max(from + skip, end - 1) - from);
      const void* brk = std::memchr(into + search, '\n', got - search);
      if (brk != nullptr) {
        kept = static_cast<size_t>(static_cast<const uint8_t*>(brk) - into) + 1;
        stretch.Done = true;
      }
    }
    count = kept - skip;
    if (skip > 0) {
      std::memmove(into, into + skip, count);
    }
  }
  return true;
}

}  // namespace

LineStretch::LineStretch(ByteStream& source, unsigned long long begin, unsigned long long end,
                         bool last)
    : Source(source), End(end), Last(last), At(begin == 0 ? 0 : begin - 1), Started(begin == 0) {
  // Only `this` is held, so that the stream is made without taking memory.
  Stream.Pull = [this](uint8_t* into, size_t room, size_t& count, std::string& reason) {
    return PullStretch(*this, into, room, count, reason);
  };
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
