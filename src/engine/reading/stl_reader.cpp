#include "engine/reading/stl_reader.h"

#include <algorithm>

#include "engine/mesh/point_join.h"
#include "engine/reading/binary_numbers.h"
#include "engine/reading/reader_reasons.h"
#include "engine/reading/text_lines.h"
#include "engine/reading/text_words.h"

namespace {

bool Expect(TextWords& words, std::string_view expected, std::string& reason) {
  const std::string_view word = NextTextWord(words);
  if (word != expected) {
    reason = AtLine(words.In->Line) + "expected \"" + std::string(expected) + "\".";
    return false;
  }
  return true;
}

void AddPoint(IndexedMesh& mesh, const Point3& point, bool over) {
  if (over) {
    mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
  }
  mesh.Corners.push_back(static_cast<uint32_t>(mesh.Points.size()));
  mesh.Points.push_back(point);
}

// "outer loop", the vertices, "endloop", "endfacet", after "facet normal ...".
bool ReadFacet(TextWords& words, IndexedMesh& mesh, std::string& reason) {
  SkipLineRest(words);  // the normal
  if (!Expect(words, "outer", reason) || !Expect(words, "loop", reason)) {
    return false;
  }
  int corners = 0;
  for (std::string_view word = NextTextWord(words); word != "endloop"; word = NextTextWord(words)) {
    Point3 p;
    bool over[3] = {false, false, false};
    if (word != "vertex" || !ParseCoordinate(NextTextWord(words), p.X, over[0]) ||
        !ParseCoordinate(NextTextWord(words), p.Y, over[1]) ||
        !ParseCoordinate(NextTextWord(words), p.Z, over[2])) {
      reason = AtLine(words.In->Line) + "expected \"vertex\" and three numbers, or \"endloop\".";
      return false;
    }
    if (mesh.Points.size() > MostMeshNumbers) {
      reason = AtLine(words.In->Line) + "more points than this tool numbers.";
      return false;
    }
    AddPoint(mesh, p, over[0] || over[1] || over[2]);
    ++corners;
  }
  if (corners < 3) {
    reason = AtLine(words.In->Line) + "a facet needs three vertices.";
    return false;
  }
  return Expect(words, "endfacet", reason);
}

// Room for the facets this many bytes of text can hold at most, so that the arrays are not
// copied as they grow, which costs a large model more than its reading: "facet normal 0 0 0",
// "outer loop", three "vertex 0 0 0", "endloop" and "endfacet" take 86 bytes with their line
// breaks. Only the room used is ever touched, so a guess too large costs no memory. Beyond the
// first 256 MiB of a file the arrays grow as they fill.
void ReserveForText(IndexedMesh& mesh, long long size) {
  constexpr long long mostReserved = 256LL << 20;
  const size_t facets = static_cast<size_t>(std::clamp(size, 0LL, mostReserved)) / 86;
  mesh.Points.reserve(3 * facets);
  mesh.Corners.reserve(3 * facets);
  mesh.FaceEnds.reserve(facets);
  mesh.FaceLines.reserve(facets);
}

}  // namespace

bool ReadTextStlMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                     std::string& reason) {
  mesh = IndexedMesh{};
  if (in.Source->Size >= 0) {
    ReserveForText(mesh, in.Source->Size - static_cast<long long>(in.Taken));
  }
  TextWords words = WordsOf(in, '\0');
  if (!Expect(words, "solid", reason)) {
    return RefuseWithStream(in, reason);
  }
  SkipLineRest(words);  // the name
  for (;;) {
    const std::string_view word = NextTextWord(words);
    if (word == "facet") {
      const unsigned long line = in.Line;
      if (!ReadFacet(words, mesh, reason) || !EndFace(mesh, line, limits, reason)) {
        return RefuseWithStream(in, reason);
      }
    } else if (word == "endsolid") {
      SkipLineRest(words);
      const std::string_view next = NextTextWord(words);
      if (next.empty()) {
        break;
      }
      if (next != "solid") {
        reason = AtLine(in.Line) + "expected \"solid\" or the end of the file.";
        return RefuseWithStream(in, reason);
      }
      SkipLineRest(words);
    } else {
      reason = word.empty() ? std::string("the file ends before \"endsolid\".")
                            : AtLine(in.Line) + "expected \"facet\" or \"endsolid\".";
      return RefuseWithStream(in, reason);
    }
  }
  return in.Failure.empty() || RefuseWithStream(in, reason);
}

bool ReadBinaryStlMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                       std::string& reason) {
  mesh = IndexedMesh{};
  const uint8_t* header = nullptr;
  if (!TakeBytes(in, StlHeaderSize, header)) {
    reason = "shorter than the 84 bytes of a binary STL's header.";
    return RefuseWithStream(in, reason);
  }
  const uint32_t count = Uint32At(header + 80, false);
  const long long size = in.Source->Size;
  if (size >= 0 && static_cast<unsigned long long>(size) !=
                       StlHeaderSize + static_cast<unsigned long long>(count) * StlTriangleSize) {
    reason = "a binary STL of " + std::to_string(count) + " triangles would be " +
             std::to_string(StlHeaderSize + uint64_t{count} * StlTriangleSize) +
             " bytes long, not " + std::to_string(size) + ".";
    return false;
  }
  if (count > MostMeshNumbers / 3) {
    reason = "more points than this tool numbers.";
    return false;
  }
  if (count > limits.MostFaces) {
    reason = TooManyFacesText(limits.MostFaces,
                              "the file holds " + std::to_string(count) + " triangles");
    return false;
  }
  // The count is known, and the file's size agrees with it when it is known: the arrays of
  // the corners and faces are made their size at once rather than copied as they grow. The
  // points are joined as they come, and of a surface there are about half as many as triangles.
  if (size >= 0) {
    mesh.Points.reserve(count / 2 + 16);
    mesh.Corners.reserve(3 * size_t{count});
    mesh.FaceEnds.reserve(count);
  }
  PointTable table;
  for (uint32_t t = 0; t < count; ++t) {
    const uint8_t* record = nullptr;
    if (!TakeBytes(in, StlTriangleSize, record)) {
      reason = "the file ends after " + std::to_string(t) + " of its " + std::to_string(count) +
               " triangles.";
      return RefuseWithStream(in, reason);
    }
    for (int corner = 0; corner < 3; ++corner) {
      Point3 p;
      bool over[3] = {false, false, false};
      Real48* axes[3] = {&p.X, &p.Y, &p.Z};
      for (int a = 0; a < 3; ++a) {
        if (!CoordinateFromBinary(FloatAt(record + 12 * (corner + 1) + 4 * a, false), *axes[a],
                                  over[a])) {
          reason = "triangle " + std::to_string(t + 1) + " has a coordinate that is not a number.";
          return false;
        }
      }
      AddJoinedCorner(mesh, table, p, over[0] || over[1] || over[2]);
    }
    if (!EndFace(mesh, 0, limits, reason)) {
      return false;
    }
  }
  return true;
}

bool LooksLikeTextStl(const ModelStart& start) {
  return FirstStartWord(start) == "solid";
}

bool LooksLikeBinaryStl(const ModelStart& start) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(start.Bytes.data());
  return start.Bytes.size() >= StlHeaderSize && start.Size >= 0 &&
         static_cast<unsigned long long>(start.Size) ==
             StlHeaderSize + uint64_t{Uint32At(bytes + 80, false)} * StlTriangleSize &&
         !(start.Text && start.Bytes.substr(0, 5) == "solid");
}
