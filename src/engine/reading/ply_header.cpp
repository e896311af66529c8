/*
 * Turns the header lines of a PLY file into a PlyHeader that tells a reader how the data after it
 * is laid out. ReadPlyHeader splits off each line's keyword and hands the rest to ReadFormat,
 * ReadElement or ReadProperty. A property joins the element declared last, so an element line must
 * come before its properties. At "end_header" CheckElements counts the roles given to the
 * properties and fills in PointCount and FaceCount, which stay 0 until then.
 */
#include "engine/reading/ply_header.h"

#include "engine/reading/reader_reasons.h"
#include "engine/reading/text_words.h"

namespace {

// Either spelling of a type is taken, so "uchar" and "uint8" both give Uint8; type is left as it
// was when the name is unknown.
bool TypeNamed(std::string_view name, PlyType& type) {
  static const struct {
    const char* Name;
    const char* Other;
    PlyType Type;
  } types[] = {{"char", "int8", PlyType::Int8},        {"uchar", "uint8", PlyType::Uint8},
               {"short", "int16", PlyType::Int16},     {"ushort", "uint16", PlyType::Uint16},
               {"int", "int32", PlyType::Int32},       {"uint", "uint32", PlyType::Uint32},
               {"float", "float32", PlyType::Float32}, {"double", "float64", PlyType::Float64}};
  for (const auto& t : types) {
    if (name == t.Name || name == t.Other) {
      type = t.Type;
      return true;
    }
  }
  return false;
}

bool ReadFormat(std::string_view rest, PlyHeader& header) {
  const std::string_view format = NextWord(rest);
  const std::string_view version = NextWord(rest);
  // A word that is neither binary format falls to Text here, so the return below checks for
  // "ascii" itself to tell a text file from an unknown format.
  header.Format = format == "binary_little_endian" ? PlyFormat::LittleEndian
                  : format == "binary_big_endian"  ? PlyFormat::BigEndian
                                                   : PlyFormat::Text;
  return (format == "ascii" || header.Format != PlyFormat::Text) && version == "1.0";
}

bool ReadProperty(std::string_view rest, PlyHeader& header) {
  if (header.Elements.empty()) {
    return false;
  }
  PlyElement& element = header.Elements.back();
  PlyProperty property;
  std::string_view type = NextWord(rest);
  if (type == "list") {
    property.IsList = true;
    // The count must be of an integer type, since the reader uses it as the number of items to
    // take.
    if (!TypeNamed(NextWord(rest), property.CountType) || property.CountType == PlyType::Float32 ||
        property.CountType == PlyType::Float64) {
      return false;
    }
    type = NextWord(rest);
  }
  const std::string_view name = NextWord(rest);
  if (!TypeNamed(type, property.Type) || name.empty()) {
    return false;
  }
  // Only single values can be coordinates: a list named x keeps the role Other, and CheckElements
  // then finds no x.
  if (element.Kind == PlyKind::Points && !property.IsList) {
    property.Role = name == "x"   ? PlyRole::X
                    : name == "y" ? PlyRole::Y
                    : name == "z" ? PlyRole::Z
                                  : PlyRole::Other;
  }
  // A list of floats keeps the role Other, so CheckElements refuses its face element unless
  // another list gives the corners; corner numbers are therefore of an integer type when they are
  // read.
  if (element.Kind == PlyKind::Faces && property.IsList &&
      (name == "vertex_indices" || name == "vertex_index") && property.Type != PlyType::Float32 &&
      property.Type != PlyType::Float64) {
    property.Role = PlyRole::Corners;
  }
  element.Properties.push_back(property);
  return true;
}

bool ReadElement(std::string_view rest, PlyHeader& header) {
  PlyElement element;
  const std::string_view name = NextWord(rest);
  long count = 0;
  if (!ParseInteger(NextWord(rest), count) || count < 0) {
    return false;
  }
  element.Count = static_cast<unsigned long long>(count);
  element.Kind = name == "vertex" ? PlyKind::Points
                 : name == "face" ? PlyKind::Faces
                                  : PlyKind::Other;
  header.Elements.push_back(element);
  return true;
}

// Whether the elements give points and faces as a reader needs them.
bool CheckElements(PlyHeader& header, std::string& reason) {
  int points = 0;
  int faces = 0;
  for (const PlyElement& element : header.Elements) {
    // Indexed by the value of PlyRole: 1 to 3 are X, Y and Z, 4 is Corners.
    int roles[5] = {0, 0, 0, 0, 0};
    for (const PlyProperty& property : element.Properties) {
      ++roles[static_cast<int>(property.Role)];
    }
    if (element.Kind == PlyKind::Points) {
      ++points;
      header.PointCount = element.Count;
      if (roles[1] != 1 || roles[2] != 1 || roles[3] != 1) {
        reason = "its vertex element needs the properties x, y and z, once each.";
        return false;
      }
    }
    if (element.Kind == PlyKind::Faces) {
      ++faces;
      header.FaceCount = element.Count;
      if (roles[4] != 1) {
        reason = "its face element needs one integer list \"vertex_indices\".";
        return false;
      }
    }
  }
  // Having neither element is no error here; the counts then stay 0.
  if (points > 1 || faces > 1) {
    reason = "more than one vertex or face element.";
    return false;
  }
  return true;
}

}  // namespace

int PlyTypeSize(PlyType type) {
  // In the order of PlyType's enumerators, so the two must change together.
  static const int sizes[] = {1, 1, 2, 2, 4, 4, 4, 8};
  return sizes[static_cast<int>(type)];
}

bool ReadPlyHeader(StreamBuffer& in, PlyHeader& header, std::string& reason) {
  header = PlyHeader{};
  std::string_view line;
  if (!NextLine(in, line) || line != "ply") {
    reason = "not a PLY file.";
    return false;
  }
  bool formatSeen = false;
  while (NextLine(in, line)) {
    std::string_view rest = line;
    const std::string_view keyword = NextWord(rest);
    bool good = true;
    if (keyword == "end_header") {
      if (!formatSeen) {
        reason = AtLine(in.Line) + "the header has no format line.";
        return false;
      }
      return CheckElements(header, reason);
    } else if (keyword == "format") {
      // A second format line is refused, but the line may stand anywhere before "end_header".
      good = !formatSeen && ReadFormat(rest, header);
      formatSeen = true;
    } else if (keyword == "element") {
      good = ReadElement(rest, header);
    } else if (keyword == "property") {
      good = ReadProperty(rest, header);
    } else {
      // Blank lines pass like comments; an unknown keyword is refused rather than skipped.
      good = keyword == "comment" || keyword == "obj_info" || keyword.empty();
    }
    if (!good) {
      reason = AtLine(in.Line) + "not a header line this tool reads: \"" +
               std::string(line.substr(0, 80)) + "\".";
      return false;
    }
  }
  reason = in.Failure.empty() ? "the header never ends (no \"end_header\")." : in.Failure;
  return false;
}
