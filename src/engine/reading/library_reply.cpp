/*
 * Carries the calls of a LibraryMeshSink across a byte stream: the writer turns each call into
 * records, and ReadLibraryReply turns the records back into the same calls on another sink. A mesh
 * goes out as its point count, then its points in pieces, then its faces, and the reader gathers
 * the pieces before it passes the points on. The last record says whether the reading succeeded,
 * and nothing after it is taken.
 */
#include "engine/reading/library_reply.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/binary_numbers.h"

namespace {

constexpr size_t RecordHead = 5;
// Each record is small enough to be taken whole; a mesh's points come in as many as it needs.
constexpr size_t LargestRecord = size_t{1} << 19;
// Whole points only: with 4-byte floats, 524288 / 12 gives 43690 points, or 524280 bytes, so no
// point is split between two records.
constexpr size_t PointsPerRecord = LargestRecord / (3 * sizeof(float));
constexpr size_t LongestText = size_t{1} << 16;

enum Tag : char {
  MeshTag = 'M',    // a mesh begins: its number of points
  PointsTag = 'P',  // some of its points, x, y, z each
  FaceTag = 'F',    // a face: its corners
  FileTag = 'O',    // a file the library opened
  WordsTag = 'W',   // what the library wrote of its own
  UpTag = 'U',      // the up axis: its number, then 1 for its minus side
  ReadTag = 'D',    // the end of a reading: the format's name
  RefusedTag = 'E'  // the end of a refusal: its reason
};

}  // namespace

// The length goes low byte first whatever the machine's own order: a size of 300 is written as 44,
// 1, 0, 0. An empty record is its head alone.
bool LibraryReplyWriter::Record(char tag, const void* bytes, size_t size) {
  uint8_t head[RecordHead] = {static_cast<uint8_t>(tag)};
  for (int k = 0; k < 4; ++k) {
    head[1 + k] = static_cast<uint8_t>(size >> (8 * k));
  }
  return Give(head, sizeof head) && (size == 0 || Give(bytes, size));
}

// A mesh of 100000 points becomes one count record and three of points, holding 43690, 43690 and
// 12620. A mesh without points is the count record alone. The first write that fails stops the
// rest.
bool LibraryReplyWriter::AddPoints(const float* xyz, size_t count, std::string& reason) {
  const uint32_t total = static_cast<uint32_t>(count);
  bool given = count <= MostMeshNumbers && Record(MeshTag, &total, sizeof total);
  for (size_t at = 0; given && at < count; at += PointsPerRecord) {
    const size_t some = std::min(PointsPerRecord, count - at);
    given = Record(PointsTag, xyz + 3 * at, some * 3 * sizeof(float));
  }
  if (!given) {
    reason = "the model could not be passed on.";
  }
  return given;
}

bool LibraryReplyWriter::AddFace(const uint32_t* corners, size_t count, std::string& reason) {
  // A face must fit in one record, as the reader takes each face record for a complete face; that
  // allows 131072 corners.
  if (count * sizeof(uint32_t) > LargestRecord) {
    reason = "a face has more corners than this tool takes (" +
             std::to_string(LargestRecord / sizeof(uint32_t)) + ").";
    return false;
  }
  if (!Record(FaceTag, corners, count * sizeof(uint32_t))) {
    reason = "the model could not be passed on.";
    return false;
  }
  return true;
}

void LibraryReplyWriter::AddOpenedFile(const std::string& name) {
  // A longer name is cut to LongestText, and a failed write is not reported, as this call has no
  // result to tell it by.
  Record(FileTag, name.data(), std::min(name.size(), LongestText));
}

void LibraryReplyWriter::AddWords(const std::string& words) {
  Record(WordsTag, words.data(), std::min(words.size(), LongestText));
}

void LibraryReplyWriter::SetUpAxis(int axis, bool negative) {
  const uint8_t up[2] = {static_cast<uint8_t>(axis), static_cast<uint8_t>(negative)};
  Record(UpTag, up, sizeof up);
}

void LibraryReplyWriter::Finish(bool read, const std::string& format, const std::string& reason) {
  const std::string& text = read ? format : reason;
  Record(read ? ReadTag : RefusedTag, text.data(), std::min(text.size(), LongestText));
}

namespace {

// A mesh's points as they come, given to the sink once they are all there.
struct PendingPoints {
  bool Open = false;
  size_t Count = 0;
  std::vector<float> Xyz;
};

// Passes the points on only when three floats for each counted point have come, and closes the
// mesh so that they are given once. True also while points are still awaited: false means that the
// sink refused them.
bool GivePoints(PendingPoints& pending, LibraryMeshSink& sink, std::string& reason) {
  if (pending.Open && pending.Xyz.size() == 3 * pending.Count) {
    pending.Open = false;
    return sink.AddPoints(pending.Xyz.data(), pending.Count, reason);
  }
  return true;
}

bool TakeRecord(char tag, const uint8_t* bytes, size_t size, PendingPoints& pending,
                LibraryMeshSink& sink, LibraryReply& reply, std::string& reason) {
  const std::string text(reinterpret_cast<const char*>(bytes), std::min(size, LongestText));
  // Only point records may follow a count until its mesh is complete, so a face never reaches the
  // sink before the points it names.
  const bool whole = tag != PointsTag && tag != MeshTag;
  if (whole && pending.Open) {
    reason = "the model library's answer has a mesh with points missing.";
    return false;
  }
  // A case that finds its record wrong breaks out to the malformed answer at the end; the others
  // return from within.
  switch (tag) {
    case MeshTag:
      if (pending.Open || size != sizeof(uint32_t)) {
        break;
      }
      pending = PendingPoints{true, Uint32At(bytes, false), {}};
      // A count of 0 is complete at once, with no point record to wait for.
      return GivePoints(pending, sink, reason);
    case PointsTag:
      // The size must be whole points and may not exceed what the count promised: after a count of
      // 2, a record of 36 bytes holds 9 floats where 6 are due, and is refused.
      if (!pending.Open || size % (3 * sizeof(float)) != 0 ||
          pending.Xyz.size() + size / sizeof(float) > 3 * pending.Count) {
        break;
      }
      // An empty record has a null body, which must not reach memcpy. The floats are copied
      // because the buffer's bytes need not be aligned for them.
      if (size > 0) {
        pending.Xyz.resize(pending.Xyz.size() + size / sizeof(float));
        std::memcpy(pending.Xyz.data() + pending.Xyz.size() - size / sizeof(float), bytes, size);
      }
      return GivePoints(pending, sink, reason);
    case FaceTag: {
      if (size % sizeof(uint32_t) != 0) {
        break;
      }
      std::vector<uint32_t> corners(size / sizeof(uint32_t));
      for (size_t k = 0; k < corners.size(); ++k) {
        corners[k] = Uint32At(bytes + 4 * k, false);
      }
      return sink.AddFace(corners.data(), corners.size(), reason);
    }
    case FileTag:
      sink.AddOpenedFile(text);
      return true;
    case WordsTag:
      sink.AddWords(text);
      return true;
    case UpTag:
      // The sink may use the axis as an index, so a number above 2 is stopped here.
      if (size != 2 || bytes[0] > 2 || bytes[1] > 1) {
        break;
      }
      sink.SetUpAxis(bytes[0], bytes[1] == 1);
      return true;
    case ReadTag:
    case RefusedTag:
      reply.Finished = true;
      reply.Read = tag == ReadTag;
      (reply.Read ? reply.Format : reply.Reason) = text;
      return true;
    default:
      break;
  }
  reason = "the model library's answer is malformed.";
  return false;
}

}  // namespace

// True means that the answer was complete, not that the model was read: a refusal also ends it
// properly, so the caller must look at reply.Read.
bool ReadLibraryReply(ByteStream& stream, LibraryMeshSink& sink, LibraryReply& reply,
                      std::string& reason) {
  reply = LibraryReply{};
  StreamBuffer in = BufferStream(stream);
  PendingPoints pending;
  while (!reply.Finished) {
    const uint8_t* head = nullptr;
    const uint8_t* body = nullptr;
    if (StreamAtEnd(in) && in.Failure.empty()) {
      reason = "the model library's answer broke off.";
      return false;
    }
    if (!TakeBytes(in, RecordHead, head)) {
      reason = in.Failure.empty() ? "the model library's answer broke off." : in.Failure;
      return false;
    }
    // Tag and size are copied out before the body is taken, since refilling the buffer can move
    // its bytes and leave head pointing at others.
    const char tag = static_cast<char>(head[0]);
    const size_t size = Uint32At(head + 1, false);
    // Checked before the body is asked for, which bounds the buffer's growth and keeps the size
    // within the LongestLine that TakeBytes allows.
    if (size > LargestRecord) {
      reason = "the model library's answer is malformed.";
      return false;
    }
    if (size > 0 && !TakeBytes(in, size, body)) {
      reason = in.Failure.empty() ? "the model library's answer broke off." : in.Failure;
      return false;
    }
    if (!TakeRecord(tag, body, size, pending, sink, reply, reason)) {
      return false;
    }
  }
  return true;
}
