#include "engine/reading/obj_reader.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/mesh/parallel_jobs.h"
#include "engine/reading/obj_lines.h"

namespace {

bool IsObjKeyword(std::string_view word) {
  for (const char* keyword :
       {"v",     "vt",       "vn",       "vp",     "f",          "l",         "p",      "o",
        "g",     "s",        "mtllib",   "usemtl", "usemap",     "maplib",    "cstype", "deg",
        "curv",  "curv2",    "surf",     "lod",    "shadow_obj", "trace_obj", "bmat",   "step",
        "parm",  "trim",     "hole",     "scrv",   "sp",         "end",       "con",    "mg",
        "bevel", "c_interp", "d_interp", "ctech",  "stech",      "call",      "csh"}) {
    if (word == keyword) {
      return true;
    }
  }
  return false;
}

bool IsLowercaseWord(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(),
                                      [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// Whether a line is one of another format that starts its lines with letters, as OBJ does: a
// word OBJ has not (NFF's "from", "tess"), a face of fractions (NFF's "f" colour) or a smoothing
// group of several numbers (NFF's "s" sphere). A line of OBJ written wrong, or of bytes that
// are no text, is not.
bool IsOtherFormatsLine(std::string_view line) {
  const std::string_view first = NextWord(line);
  if (!IsObjKeyword(first)) {
    return IsLowercaseWord(first);
  }
  int count = 0;
  for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
    ++count;
    if ((first == "f" || first == "l" || first == "p") &&
        word.find('.') != std::string_view::npos) {
      return true;
    }
  }
  return first == "s" && count > 1;
}

// One reading of the text, in order.
bool ReadObjText(StreamBuffer& in, const ReadLimits& limits, bool convertPlain, IndexedMesh& mesh,
                 std::string& reason) {
  mesh = IndexedMesh{};
  if (convertPlain && in.Source->Size >= 0) {
    ReserveForText(mesh, in.Source->Size - static_cast<long long>(in.Taken));
  }
  return ReadObjLines(in, limits, convertPlain, mesh, nullptr, reason);
}

// Files from this size on are read in pieces side by side; below it, the threads' start would
// cost more than they save.
constexpr long long PiecesFrom = 4LL << 20;
// The bytes of the file whose lines make one piece, and the most pieces read at a time, each
// piece's room reused for the next: held at once, they take little room beside the mesh.
constexpr unsigned long long PieceBytes = 1ULL << 19;
constexpr size_t MostPieces = 16;

// Rooms to read the stretches of text in, one for each piece being read at once, reused.
struct TextRooms {
  std::mutex Guard;
  std::vector<std::vector<uint8_t>> Free;
};

// The lines that start in bytes [begin, end) of the source into the piece; false for a stretch
// that the reading in order would refuse a line of, or that cannot be read.
bool ReadObjPiece(ByteStream& source, unsigned long long begin, unsigned long long end, bool last,
                  TextRooms& rooms, MeshPiece& piece) {
  ClearMeshPiece(piece);
  StreamBuffer in;
  {
    const std::lock_guard<std::mutex> hold(rooms.Guard);
    if (!rooms.Free.empty()) {
      in.Bytes.swap(rooms.Free.back());
      rooms.Free.pop_back();
    }
  }
  std::string reason;
  const bool read = ReadLineStretch(source, begin, end, last, in) &&
                    ReadObjLines(in, ReadLimits{}, true, piece.Mesh, &piece, reason);
  piece.Lines = in.Line;
  const std::lock_guard<std::mutex> hold(rooms.Guard);
  rooms.Free.push_back(std::move(in.Bytes));
  return read;
}

// Pieces read side by side at a time, and whether each was read whole.
struct PieceBatch {
  std::vector<MeshPiece> Pieces;
  std::vector<char> Read;
};

// The batch put into the mesh after those before it; false when it cannot be.
bool PutInMesh(const PieceBatch& batch, IndexedMesh& mesh, unsigned long& lines, bool sideBySide) {
  return std::find(batch.Read.begin(), batch.Read.end(), 0) == batch.Read.end() &&
         AppendMeshPieces(mesh, lines, batch.Pieces, sideBySide);
}

// The whole text in pieces of lines read side by side and put together in order, each batch of
// pieces put into the mesh while the next is read: the mesh the reading in order makes, or
// false when the text holds anything that reading would refuse, which it must then find and
// name.
bool ReadObjInPieces(ByteStream& source, IndexedMesh& mesh) {
  mesh = IndexedMesh{};
  ReserveForText(mesh, source.Size);
  const unsigned long long size = static_cast<unsigned long long>(source.Size);
  const unsigned long long count = (size + PieceBytes - 1) / PieceBytes;
  const size_t most = static_cast<size_t>(std::min<unsigned long long>(count, MostPieces));
  // The pieces' room and the texts' are made here, once, rather than by the threads, whose own
  // heaps would keep it after the reading.
  PieceBatch batches[2];
  for (PieceBatch& batch : batches) {
    batch.Pieces.resize(most);
    for (MeshPiece& piece : batch.Pieces) {
      ReserveForText(piece.Mesh, static_cast<long long>(PieceBytes));
    }
  }
  TextRooms rooms;
  rooms.Free.resize(JobThreads());
  for (std::vector<uint8_t>& room : rooms.Free) {
    room.reserve(PieceBytes + PieceBytes / 4);
  }
  unsigned long lines = 0;
  bool put = true;
  size_t b = 0;
  for (unsigned long long first = 0; first < count; first += most, b = 1 - b) {
    PieceBatch& now = batches[b];
    const PieceBatch& before = batches[1 - b];
    now.Pieces.resize(static_cast<size_t>(std::min<unsigned long long>(most, count - first)));
    now.Read.assign(now.Pieces.size(), 0);
    // Job 0, first to start, puts the batch before into the mesh; the others read this one.
    const bool putBefore = first > 0;
    RunJobs(now.Pieces.size() + 1, [&](size_t job) {
      if (job == 0) {
        put = !putBefore || PutInMesh(before, mesh, lines, false);
        return;
      }
      const size_t i = job - 1;
      const unsigned long long begin = (first + i) * PieceBytes;
      const unsigned long long end = std::min(size, begin + PieceBytes);
      now.Read[i] = ReadObjPiece(source, begin, end, end == size, rooms, now.Pieces[i]);
    });
    if (!put) {
      return false;
    }
  }
  return PutInMesh(batches[1 - b], mesh, lines, true);
}

}  // namespace

bool ReadObjMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason) {
  // A bounded face count may refuse the model before its points are ever needed: a first
  // reading checks the text without converting them, and only a model that fits is read again.
  const bool bounded = limits.MostFaces != ReadLimits{}.MostFaces;
  // A large text is read in pieces side by side, and again in order only when it holds a fault,
  // so that the first of them is the one named.
  if (!bounded && in.Source->Restart && in.Source->ReadAt && in.Taken == 0 &&
      in.Source->Size >= PiecesFrom && JobThreads() > 1) {
    if (ReadObjInPieces(*in.Source, mesh)) {
      return true;
    }
    if (!in.Source->Restart(reason)) {
      return false;
    }
    in = BufferStream(*in.Source);
  }
  if (bounded && in.Source->Restart && in.Taken == 0) {
    if (!ReadObjText(in, limits, false, mesh, reason)) {
      return false;
    }
    if (!in.Source->Restart(reason)) {
      return false;
    }
    in = BufferStream(*in.Source);
  }
  return ReadObjText(in, limits, true, mesh, reason);
}

bool LooksLikeObj(const ModelStart& start) {
  if (!IsObjKeyword(FirstStartWord(start))) {
    return false;
  }
  StartLines lines = LinesOf(start);
  std::string_view line;
  while (NextStartLine(lines, line)) {
    if (IsOtherFormatsLine(line)) {
      return false;
    }
  }
  return true;
}
