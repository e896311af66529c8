#include "engine/reading/model_reader.h"

#include <algorithm>
#include <string>

#include "engine/reading/library_reader.h"
#include "engine/reading/model_format.h"
#include "engine/reading/obj_reader.h"
#include "engine/reading/off_reader.h"
#include "engine/reading/ply_reader.h"
#include "engine/reading/stl_reader.h"

namespace {

constexpr char NotAModel[] = "not a model this tool reads.";

bool ReadOwnFormat(ModelFormat kind, StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                   std::string& reason) {
  switch (kind) {
    case ModelFormat::Obj:
      return ReadObjMesh(in, limits, mesh, reason);
    case ModelFormat::Off:
      return ReadOffMesh(in, limits, mesh, reason);
    case ModelFormat::TextStl:
      return ReadTextStlMesh(in, limits, mesh, reason);
    case ModelFormat::BinaryStl:
      return ReadBinaryStlMesh(in, limits, mesh, reason);
    case ModelFormat::Ply:
      return ReadPlyMesh(in, limits, mesh, reason);
    default:
      break;
  }
  reason = NotAModel;
  return false;
}

bool EndsWith(const std::string& name, const char* ending) {
  const std::string end = ending;
  if (name.size() < end.size()) {
    return false;
  }
  for (size_t k = 0; k < end.size(); ++k) {
    const char c = name[name.size() - end.size() + k];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[k]) {
      return false;
    }
  }
  return true;
}

// A file our own reader refused, named as one of another format (a .nff that reads as a
// headerless OFF), may still be a model of the library's.
bool NamedAsOwnFormat(const std::string& path, ModelFormat kind) {
  switch (kind) {
    case ModelFormat::Obj:
      return EndsWith(path, ".obj");
    case ModelFormat::Off:
      return EndsWith(path, ".off");
    case ModelFormat::TextStl:
    case ModelFormat::BinaryStl:
      return EndsWith(path, ".stl");
    case ModelFormat::Ply:
      return EndsWith(path, ".ply");
    default:
      break;
  }
  return false;
}

bool ReadByLibrary(ModelFile* file, IndexedMesh& mesh, std::string& format, std::string& reason) {
  if (file == nullptr || file->Path.empty()) {
    reason = NotAModel;
    return false;
  }
  LibraryRead read;
  const bool taken = ReadLibraryMesh(file->Path, mesh, read, reason);
  file->AlsoRead.insert(file->AlsoRead.end(), read.Opened.begin(), read.Opened.end());
  if (!taken) {
    return false;
  }
  format = read.Format.empty() ? "a format of the model library" : read.Format;
  file->Up = read.Up;
  return true;
}

}  // namespace

bool ReadModel(ByteStream& stream, const ReadLimits& limits, IndexedMesh& mesh, std::string& format,
               std::string& reason, ModelFile* file) {
  mesh = IndexedMesh{};
  StreamBuffer in = BufferStream(stream);
  if (!FillStream(in, SniffedBytes)) {
    reason = in.Failure;
    return false;
  }
  const ModelFormat kind = SniffModelFormat(in.Bytes.data() + in.Start,
                                            std::min(in.End - in.Start, SniffedBytes), stream.Size);
  format = ModelFormatName(kind);
  if (kind == ModelFormat::Library) {
    return ReadByLibrary(file, mesh, format, reason);
  }
  if (ReadOwnFormat(kind, in, limits, mesh, reason)) {
    if (file != nullptr) {
      file->Up =
          kind == ModelFormat::TextStl || kind == ModelFormat::BinaryStl ? UpAxis::Z : UpAxis::Y;
    }
    return true;
  }
  if (kind == ModelFormat::Unknown || file == nullptr || NamedAsOwnFormat(file->Path, kind) ||
      !HasModelLibrary()) {
    return false;
  }
  std::string library;
  std::string why;
  if (ReadByLibrary(file, mesh, library, why)) {
    format = library;
    return true;
  }
  return false;
}
