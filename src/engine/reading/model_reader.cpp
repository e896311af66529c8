#include "engine/reading/model_reader.h"

#include <algorithm>
#include <string>

#include "engine/reading/library_reader.h"
#include "engine/reading/model_format.h"

namespace {

constexpr char NotAModel[] = "not a model this tool reads.";

std::string Lowered(const std::string& text) {
  std::string lowered = text;
  for (char& c : lowered) {
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return lowered;
}

// Whether the path ends in one of the format's extensions (".stl", or more separated by blanks).
bool NamedAs(const std::string& path, const ModelFormat& format) {
  const std::string name = Lowered(path);
  const std::string extensions = format.Extensions;
  for (size_t at = 0; at < extensions.size();) {
    const size_t end = std::min(extensions.find(' ', at), extensions.size());
    const std::string extension = extensions.substr(at, end - at);
    if (!extension.empty() && name.size() >= extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
      return true;
    }
    at = end + 1;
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
  format = read.Format.empty() ? LibraryFormatName : read.Format;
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
  const size_t count = std::min(in.End - in.Start, SniffedBytes);
  if (count == 0) {
    format = "unknown";
    reason = NotAModel;
    return false;
  }
  const ModelFormat* known = RecognizeModelFormat(in.Bytes.data() + in.Start, count, stream.Size);
  if (known == nullptr) {
    format = LibraryFormatName;
    return ReadByLibrary(file, mesh, format, reason);
  }
  format = known->Name;
  if (known->Read(in, limits, mesh, reason)) {
    if (file != nullptr) {  // STL, of 3D printing and CAD, is Z-up
      file->Up = std::string(known->Extensions) == ".stl" ? UpAxis::Z : UpAxis::Y;
    }
    return true;
  }
  // A file our reader refused whose name is of another format (a .nff that reads as a
  // headerless OFF) may still be a model of the library's: its reason then, if it reads it.
  if (file == nullptr || NamedAs(file->Path, *known) || !HasModelLibrary()) {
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
