#include "engine/reading/obj_reader.h"

#include <algorithm>
#include <functional>
#include <limits>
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
// The bytes of the file whose lines make one piece: enough that a piece's own costs are small
// beside its reading, few enough that the threads finish together.
constexpr unsigned long long PieceBytes = 1ULL << 18;

// The lines that start in bytes [begin, end) of the source into the piece, read through the
// room's text; false for a stretch that the reading in order would refuse a line of, or that
// cannot be read.
bool ReadObjPiece(ByteStream& source, unsigned long long begin, unsigned long long end, bool last,
                  bool convertPlain, std::vector<uint8_t>& text, MeshPiece& piece) {
  LineStretch stretch(source, begin, end, last);
  StreamBuffer in = BufferStream(stretch.Stream);
  in.Bytes.swap(text);
  std::string reason;
  const bool read = ReadObjLines(in, ReadLimits{}, convertPlain, piece.Mesh, &piece, reason);
  piece.Lines = in.Line;
  text.swap(in.Bytes);
  return read;
}

// The pieces of a text and the rooms they are read into, two a thread, so that each has one to
// read into while its last piece waits for those before it. The rooms are made here, once,
// rather than by the threads, whose own heaps would keep them after the reading.
struct ObjPieces {
  ByteStream& Source;
  size_t Count = 0;
  std::vector<MeshPiece> Rooms;
  std::vector<std::vector<uint8_t>> Texts;
};

ObjPieces PiecesOf(ByteStream& source) {
  ObjPieces pieces{source, 0, std::vector<MeshPiece>(2 * JobThreads()), {}};
  const unsigned long long size = static_cast<unsigned long long>(source.Size);
  pieces.Count = static_cast<size_t>((size + PieceBytes - 1) / PieceBytes);
  pieces.Texts.resize(pieces.Rooms.size());
  for (size_t room = 0; room < pieces.Rooms.size(); ++room) {
    ReserveForText(pieces.Rooms[room].Mesh, static_cast<long long>(PieceBytes));
    pieces.Texts[room].reserve(2 * StreamReadSize);
  }
  return pieces;
}

std::function<bool(size_t, size_t)> PieceReader(ObjPieces& pieces, bool convertPlain) {
  return [&pieces, convertPlain](size_t piece, size_t room) {
    const unsigned long long size = static_cast<unsigned long long>(pieces.Source.Size);
    const unsigned long long begin = piece * PieceBytes;
    const unsigned long long end = std::min(size, begin + PieceBytes);
    return ReadObjPiece(pieces.Source, begin, end, end == size, convertPlain, pieces.Texts[room],
                        pieces.Rooms[room]);
  };
}

// The whole text in pieces of lines read side by side and appended in order as they are read:
// the mesh the reading in order makes, or false when the text holds anything that reading would
// refuse, which it must then find and name.
bool ReadObjInPieces(ByteStream& source, IndexedMesh& mesh) {
  mesh = IndexedMesh{};
  ReserveForText(mesh, source.Size);
  ObjPieces pieces = PiecesOf(source);
  unsigned long lines = 0;
  return ReadMeshPieces(pieces.Count, pieces.Rooms, PieceReader(pieces, true), mesh, lines);
}

// The text checked in pieces side by side, its plain points only counted, up to the piece that
// holds face `face`: false when the reading in order would refuse a line up to there (which it
// must then find and name); line is the one that face starts on, 0 when the text has no such
// face.
bool CheckObjInPieces(ByteStream& source, size_t face, unsigned long& line) {
  ObjPieces pieces = PiecesOf(source);
  return CountMeshPieces(pieces.Count, pieces.Rooms, PieceReader(pieces, false), face, line);
}

}  // namespace

bool ReadObjMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason) {
  // A bounded face count may refuse the model before its points are ever needed: a first
  // reading checks the text without converting them, and only a model that fits is read again.
  const bool bounded = limits.MostFaces != ReadLimits{}.MostFaces;
  // A large text is read in pieces side by side, and again in order only when it holds a fault,
  // so that the first of them is the one named. With a bounded face count its pieces are first
  // checked up to the face past the bound, which is refused as the reading in order refuses it.
  if (in.Source->Restart && in.Source->ReadAt && in.Taken == 0 && in.Source->Size >= PiecesFrom &&
      JobThreads() > 1) {
    unsigned long line = 0;
    const bool checked = !bounded || CheckObjInPieces(*in.Source, limits.MostFaces, line);
    if (bounded && checked && line > 0) {
      reason = FaceTooManyText(limits.MostFaces, line);
      return false;
    }
    if (checked && ReadObjInPieces(*in.Source, mesh)) {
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
