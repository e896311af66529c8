/*
 * Reads the body of a PLY file by following its header: ReadPlyMesh checks the declared counts,
 * reserves room and walks the elements in file order, each item property by property. NextValue
 * hides whether a value comes as a text word or as bytes. ReadProperty passes it on as a
 * coordinate or a corner, or drops it, and ReadElement completes the point or face once its
 * properties are read. PlyRead carries the stream, header, mesh and reason through these steps,
 * and false from one of them ends the reading.
 */
#include "engine/reading/ply_reader.h"

#include "engine/reading/binary_numbers.h"
#include "engine/reading/ply_header.h"
#include "engine/reading/reader_reasons.h"
#include "engine/reading/text_words.h"

namespace {

// One value as it was read: a text word, or a binary number taken exactly into a double.
struct PlyValue {
  // Only one of the two is set, by the header's format: the word for text, the number for binary.
  std::string_view Word;
  double Number = 0;
};

// ReadPlyMesh fills this by position, so the order of the fields matters.
struct PlyRead {
  StreamBuffer* In = nullptr;
  const PlyHeader* Header = nullptr;
  TextWords Words;
  IndexedMesh* Mesh = nullptr;
  std::string Reason;
};

// Gives false so that callers can return it directly. A failure of the stream goes before the
// reason passed in, as a read error would otherwise be reported as a file that ends early.
bool Refuse(PlyRead& read, const std::string& reason) {
  read.Reason = read.In->Failure.empty() ? reason : read.In->Failure;
  return false;
}

double BinaryNumber(const uint8_t* bytes, PlyType type, bool big) {
  switch (type) {
    case PlyType::Int8:
      return static_cast<int8_t>(bytes[0]);
    case PlyType::Uint8:
      return bytes[0];
    case PlyType::Int16:
      // The cast gives the bits their sign back: 0xFFFE is 65534 unsigned and -2 as Int16.
      return static_cast<int16_t>(Uint16At(bytes, big));
    case PlyType::Uint16:
      return Uint16At(bytes, big);
    case PlyType::Int32:
      return static_cast<int32_t>(Uint32At(bytes, big));
    case PlyType::Uint32:
      return Uint32At(bytes, big);
    case PlyType::Float32:
      return FloatAt(bytes, big);
    case PlyType::Float64:
      return DoubleAt(bytes, big);
  }
  return 0;
}

bool NextValue(PlyRead& read, PlyType type, PlyValue& value) {
  if (read.Header->Format == PlyFormat::Text) {
    value.Word = NextTextWord(read.Words);
    return !value.Word.empty() || Refuse(read, "the file ends inside its elements.");
  }
  const uint8_t* bytes = nullptr;
  // The type alone says how many bytes to take, so values that are dropped must be read at their
  // true size too, or everything after them would be out of step.
  if (!TakeBytes(*read.In, static_cast<size_t>(PlyTypeSize(type)), bytes)) {
    return Refuse(read, "the file ends inside its elements.");
  }
  value.Number = BinaryNumber(bytes, type, read.Header->Format == PlyFormat::BigEndian);
  return true;
}

bool IntegerValue(PlyRead& read, const PlyValue& value, long long& number) {
  if (read.Header->Format != PlyFormat::Text) {
    // The header lets only integer types through for counts and corners, so no fraction is cut off
    // here, and a double holds even the largest Uint32 exactly.
    number = static_cast<long long>(value.Number);
    return true;
  }
  long parsed = 0;
  if (!ParseInteger(value.Word, parsed)) {
    return Refuse(read, "line " + std::to_string(read.In->Line) + ": \"" + std::string(value.Word) +
                            "\" is not an integer.");
  }
  number = parsed;
  return true;
}

bool CoordinateValue(PlyRead& read, const PlyValue& value, Real48& coordinate, bool& over) {
  if (read.Header->Format == PlyFormat::Text) {
    if (!ParseCoordinate(value.Word, coordinate, over)) {
      return Refuse(read, "line " + std::to_string(read.In->Line) + ": \"" +
                              std::string(value.Word) + "\" is not a number.");
    }
    return true;
  }
  if (!CoordinateFromBinary(value.Number, coordinate, over)) {
    // The point is added only after all its properties are read, so the size plus 1 is its number,
    // counted from 1.
    return Refuse(read, "point " + std::to_string(read.Mesh->Points.size() + 1) +
                            " has a coordinate that is not a number.");
  }
  return true;
}

bool ReadCorner(PlyRead& read, const PlyValue& value) {
  long long index = 0;
  if (!IntegerValue(read, value, index)) {
    return false;
  }
  // Checked against the declared count, not the points read so far, because the face element may
  // come before the vertex element. With 8 points, 7 passes and 8 is refused.
  if (index < 0 || static_cast<unsigned long long>(index) >= read.Header->PointCount) {
    const unsigned long long count = read.Header->PointCount;
    return Refuse(read, "face " + std::to_string(FaceCount(*read.Mesh) + 1) + ": point " +
                            std::to_string(index) + " does not exist (" +
                            (count == 0 ? std::string("the file has no points")
                                        : "points are numbered 0 to " + std::to_string(count - 1)) +
                            ").");
  }
  read.Mesh->Corners.push_back(static_cast<uint32_t>(index));
  return true;
}

// One property of one element; point gathers x, y and z.
bool ReadProperty(PlyRead& read, const PlyProperty& property, Point3& point, bool& over) {
  PlyValue value;
  if (!property.IsList) {
    if (!NextValue(read, property.Type, value)) {
      return false;
    }
    Real48* axes[3] = {&point.X, &point.Y, &point.Z};
    // X, Y and Z become 0, 1 and 2. Other becomes -1: its value has been read to get past it and
    // is dropped, without a check that a text word is a number.
    const int axis = static_cast<int>(property.Role) - static_cast<int>(PlyRole::X);
    bool axisOver = false;
    if (axis >= 0 && axis < 3 && !CoordinateValue(read, value, *axes[axis], axisOver)) {
      return false;
    }
    over = over || axisOver;
    return true;
  }
  long long count = 0;
  if (!NextValue(read, property.CountType, value) || !IntegerValue(read, value, count)) {
    return false;
  }
  if (count < 0) {
    return Refuse(read, "a list of " + std::to_string(count) + " items.");
  }
  // A short binary list is taken whole, when the file holds it, and its items read from there.
  const size_t size = static_cast<size_t>(PlyTypeSize(property.Type));
  const uint8_t* bytes = nullptr;
  // At most 1024 items of 8 bytes, so 8192 bytes, are asked for at once. A longer list, or one
  // that cannot be taken whole, goes item by item through the loop below.
  if (read.Header->Format != PlyFormat::Text && count <= 1024 &&
      TakeBytes(*read.In, static_cast<size_t>(count) * size, bytes)) {
    const bool big = read.Header->Format == PlyFormat::BigEndian;
    // A list that holds no corners needs no loop, as taking its bytes has already moved past it.
    for (long long i = 0; i < count && property.Role == PlyRole::Corners; ++i) {
      value.Number = BinaryNumber(bytes + static_cast<size_t>(i) * size, property.Type, big);
      if (!ReadCorner(read, value)) {
        return false;
      }
    }
    return true;
  }
  for (long long i = 0; i < count; ++i) {
    if (!NextValue(read, property.Type, value) ||
        (property.Role == PlyRole::Corners && !ReadCorner(read, value))) {
      return false;
    }
  }
  return true;
}

bool ReadElement(PlyRead& read, const PlyElement& element, const ReadLimits& limits) {
  // An element without properties takes no bytes, whatever its count: there is nothing to read,
  // and counting through a count the header may make as large as it likes would never end.
  if (element.Properties.empty()) {
    return true;
  }
  IndexedMesh& mesh = *read.Mesh;
  for (unsigned long long i = 0; i < element.Count; ++i) {
    Point3 point;
    bool over = false;
    const size_t corners = mesh.Corners.size();
    for (const PlyProperty& property : element.Properties) {
      if (!ReadProperty(read, property, point, over)) {
        return false;
      }
    }
    if (element.Kind == PlyKind::Points) {
      if (over) {
        // The index is the one the point gets from the push below, so this must come first.
        mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
      }
      mesh.Points.push_back(point);
    } else if (element.Kind == PlyKind::Faces) {
      // The size noted before the properties were read shows what this face added: from 12 to 16
      // is a face of 4, from 12 to 14 is refused.
      if (mesh.Corners.size() < corners + 3) {
        return Refuse(read, "face " + std::to_string(FaceCount(mesh) + 1) + ": " +
                                FewPointsText(mesh.Corners.size() - corners));
      }
      const unsigned long line = read.Header->Format == PlyFormat::Text ? read.In->Line : 0;
      if (!EndFace(mesh, line, limits, read.Reason)) {
        return false;
      }
    }
  }
  return true;
}

// Room for the points and faces the header declares, so that the arrays are not copied as they
// grow, which costs a large model more than its reading; only as far as the rest of the file
// can hold them (a point takes at least 3 bytes, a face with its count at least 4), so that a
// header that lies reserves no more than its file could fill.
void ReserveDeclared(const PlyHeader& header, long long rest, IndexedMesh& mesh) {
  // A negative rest means the size of the source is unknown.
  if (rest < 0) {
    return;
  }
  const unsigned long long bytes = static_cast<unsigned long long>(rest);
  if (header.PointCount <= bytes / 3) {
    mesh.Points.reserve(static_cast<size_t>(header.PointCount));
  }
  if (header.FaceCount <= bytes / 4) {
    // Three corners a face is exact for triangles; larger faces make the array grow.
    mesh.Corners.reserve(3 * static_cast<size_t>(header.FaceCount));
    mesh.FaceEnds.reserve(static_cast<size_t>(header.FaceCount));
    if (header.Format == PlyFormat::Text) {
      mesh.FaceLines.reserve(static_cast<size_t>(header.FaceCount));
    }
  }
}

}  // namespace

bool ReadPlyMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason) {
  mesh = IndexedMesh{};
  PlyHeader header;
  if (!ReadPlyHeader(in, header, reason)) {
    return false;
  }
  // Both counts are checked before room is made for them and before any element is read.
  if (header.FaceCount > limits.MostFaces) {
    reason = TooManyFacesText(limits.MostFaces,
                              "the header declares " + std::to_string(header.FaceCount));
    return false;
  }
  if (header.PointCount > MostMeshNumbers) {
    reason = "more points than this tool numbers.";
    return false;
  }
  ReserveDeclared(
      header, in.Source->Size < 0 ? -1 : in.Source->Size - static_cast<long long>(in.Taken), mesh);
  PlyRead read{&in, &header, WordsOf(in, '\0'), &mesh, ""};
  for (const PlyElement& element : header.Elements) {
    if (!ReadElement(read, element, limits)) {
      reason = read.Reason;
      return false;
    }
  }
  return true;
}

bool LooksLikePly(const ModelStart& start) {
  // The line break is part of the match, so that text beginning with a longer word such as
  // "plywood" does not pass.
  return start.Bytes.substr(0, 4) == "ply\n" || start.Bytes.substr(0, 5) == "ply\r\n";
}
