// The header of a PLY file: its format and the elements that follow it, each with its count and
// properties, as far as a model reader needs them.
#pragma once

#include <string>
#include <vector>

#include "engine/reading/byte_stream.h"

enum class PlyFormat { Text, LittleEndian, BigEndian };

enum class PlyType { Int8, Uint8, Int16, Uint16, Int32, Uint32, Float32, Float64 };

// What a property is to the reader.
enum class PlyRole { Other, X, Y, Z, Corners };

struct PlyProperty {
  bool IsList = false;
  PlyType CountType = PlyType::Uint8;  // of a list
  PlyType Type = PlyType::Float32;     // of the value, or of a list's items
  PlyRole Role = PlyRole::Other;
};

enum class PlyKind { Other, Points, Faces };

struct PlyElement {
  PlyKind Kind = PlyKind::Other;
  unsigned long long Count = 0;
  std::vector<PlyProperty> Properties;
};

struct PlyHeader {
  PlyFormat Format = PlyFormat::Text;
  std::vector<PlyElement> Elements;
  unsigned long long PointCount = 0;
  unsigned long long FaceCount = 0;
};

// Reads the header up to and with "end_header"; false with a reason naming the line. The points
// are the "vertex" element, which must have x, y and z; the faces the "face" element, whose list
// "vertex_indices" (or "vertex_index") gives the corners.
bool ReadPlyHeader(StreamBuffer& in, PlyHeader& header, std::string& reason);

// The bytes of a binary value of the type.
int PlyTypeSize(PlyType type);
