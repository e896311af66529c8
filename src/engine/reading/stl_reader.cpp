#include "engine/reading/stl_reader.h"

#include <algorithm>

#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/point_join.h"
#include "engine/reading/binary_numbers.h"
#include "engine/reading/reader_reasons.h"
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

namespace {

// A triangle's three corners from its 50 bytes; false when a coordinate is no number.
bool TriangleCorners(const uint8_t* record, Point3 corners[3], bool over[3]) {
  for (int corner = 0; corner < 3; ++corner) {
    Real48* axes[3] = {&corners[corner].X, &corners[corner].Y, &corners[corner].Z};
    bool axisOver[3] = {false, false, false};
    for (int a = 0; a < 3; ++a) {
      if (!CoordinateFromBinary(FloatAt(record + 12 * (corner + 1) + 4 * a, false), *axes[a],
                                axisOver[a])) {
        return false;
      }
    }
    over[corner] = axisOver[0] || axisOver[1] || axisOver[2];
  }
  return true;
}

std::string NotANumberText(uint32_t triangle) {
  return "triangle " + std::to_string(triangle + 1) + " has a coordinate that is not a number.";
}

// The triangles read in order, a record at a time, after the header.
bool ReadTrianglesInOrder(StreamBuffer& in, uint32_t count, const ReadLimits& limits,
                          IndexedMesh& mesh, std::string& reason) {
  PointTable table;
  ReservePointTable(mesh, table, mesh.Points.capacity());
  for (uint32_t t = 0; t < count; ++t) {
    const uint8_t* record = nullptr;
    if (!TakeBytes(in, StlTriangleSize, record)) {
      reason = "the file ends after " + std::to_string(t) + " of its " + std::to_string(count) +
               " triangles.";
      return RefuseWithStream(in, reason);
    }
    Point3 corners[3];
    bool over[3];
    if (!TriangleCorners(record, corners, over)) {
      reason = NotANumberText(t);
      return false;
    }
    for (int corner = 0; corner < 3; ++corner) {
      AddJoinedCorner(mesh, table, corners[corner], over[corner]);
    }
    if (!EndFace(mesh, 0, limits, reason)) {
      return false;
    }
  }
  return true;
}

// Triangles converted by one job, side by side with others: their corners, whether each is
// beyond the range, and the first that is no number (Count when none is).
struct alignas(64) ConvertedTriangles {
  uint32_t First = 0;
  uint32_t Count = 0;
  std::vector<uint8_t> Bytes;
  std::vector<Point3> Corners;
  std::vector<uint64_t> Hashes;  // the corners' JoinHash
  std::vector<uint8_t> Over;
  uint32_t NotANumber = 0;
  bool Read = false;
};

// A job's triangles read from their place in the source and converted.
void ConvertTriangles(ByteStream& source, unsigned long long start, ConvertedTriangles& job) {
  job.Bytes.resize(size_t{job.Count} * StlTriangleSize);
  job.Corners.resize(3 * size_t{job.Count});
  job.Hashes.resize(3 * size_t{job.Count});
  job.Over.resize(3 * size_t{job.Count});
  size_t got = 0;
  std::string why;
  job.Read = true;
  while (job.Read && got < job.Bytes.size()) {
    size_t count = 0;
    job.Read = source.ReadAt(start + size_t{job.First} * StlTriangleSize + got,
                             job.Bytes.data() + got, job.Bytes.size() - got, count, why) &&
               count > 0;
    got += count;
  }
  job.NotANumber = job.Count;
  for (uint32_t t = 0; job.Read && t < job.Count; ++t) {
    bool over[3];
    if (!TriangleCorners(job.Bytes.data() + size_t{t} * StlTriangleSize, &job.Corners[3 * t],
                         over)) {
      job.NotANumber = t;
      return;
    }
    std::copy(over, over + 3, &job.Over[3 * t]);
    for (uint32_t c = 3 * t; c < 3 * t + 3; ++c) {
      job.Hashes[c] = JoinHash(job.Corners[c]);
    }
  }
}

// Triangles a job converts, and the jobs run at a time.
constexpr uint32_t JobTriangles = 8192;
constexpr size_t BatchJobs = 16;

// The triangles converted side by side, a batch of jobs at a time, and joined in order; false
// with an empty reason when the source cannot be read so (it must then be read in order).
bool ReadTrianglesSideBySide(ByteStream& source, unsigned long long start, uint32_t count,
                             const ReadLimits& limits, IndexedMesh& mesh, std::string& reason) {
  PointTable table;
  ReservePointTable(mesh, table, mesh.Points.capacity());
  std::vector<ConvertedTriangles> jobs(BatchJobs);
  // Their room is made here, once, rather than by the threads, whose own heaps would keep it
  // after the reading.
  for (ConvertedTriangles& job : jobs) {
    job.Bytes.reserve(size_t{JobTriangles} * StlTriangleSize);
    job.Corners.reserve(3 * size_t{JobTriangles});
    job.Hashes.reserve(3 * size_t{JobTriangles});
    job.Over.reserve(3 * size_t{JobTriangles});
  }
  for (uint32_t first = 0; first < count; first += BatchJobs * JobTriangles) {
    for (size_t j = 0; j < jobs.size(); ++j) {
      jobs[j].First = static_cast<uint32_t>(std::min<unsigned long long>(
          count, first + static_cast<unsigned long long>(j) * JobTriangles));
      jobs[j].Count = std::min(count - jobs[j].First, JobTriangles);
    }
    RunJobs(jobs.size(), [&](size_t j) { ConvertTriangles(source, start, jobs[j]); });
    for (const ConvertedTriangles& job : jobs) {
      if (job.Count > 0 && !job.Read) {
        return false;
      }
      for (uint32_t t = 0; t < job.Count; ++t) {
        if (t == job.NotANumber) {
          reason = NotANumberText(job.First + t);
          return false;
        }
        for (uint32_t c = 3 * t; c < 3 * t + 3; ++c) {
          if (c + 16 < 3 * job.Count) {
            PrefetchJoinedCorner(table, job.Hashes[c + 16]);
          }
          AddJoinedCorner(mesh, table, job.Corners[c], job.Hashes[c], job.Over[c] != 0);
        }
        if (!EndFace(mesh, 0, limits, reason)) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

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
  // Many triangles are converted side by side, where the file can be read at any place; joined
  // in order, they make the same mesh.
  if (size >= 0 && in.Source->ReadAt && in.Source->Restart && count >= 4 * JobTriangles &&
      JobThreads() > 1) {
    if (ReadTrianglesSideBySide(*in.Source, in.Taken, count, limits, mesh, reason) ||
        !reason.empty()) {
      return reason.empty();
    }
    mesh.Points.clear();
    mesh.OverRange.clear();
    mesh.Corners.clear();
    mesh.FaceEnds.clear();
    mesh.PointsRead = 0;
    if (!in.Source->Restart(reason)) {
      return false;
    }
    in = BufferStream(*in.Source);
    if (!TakeBytes(in, StlHeaderSize, header)) {
      reason = "shorter than the 84 bytes of a binary STL's header.";
      return RefuseWithStream(in, reason);
    }
  }
  return ReadTrianglesInOrder(in, count, limits, mesh, reason);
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
