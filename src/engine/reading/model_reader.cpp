/*
 * Looks at the first bytes of a stream, then reads the model with the table's reader for them or,
 * when no row matches, through the model library. The table's readers go on from the same buffer,
 * while the library opens the file by its path and so needs a ModelFile that has one.
 */
#include "engine/reading/model_reader.h"

#include <algorithm>
#include <string>

#include "engine/reading/library_reader.h"
#include "engine/reading/model_format.h"

namespace {

constexpr char NotAModel[] = "not a model this tool reads.";

bool ReadByLibrary(ModelFile* file, IndexedMesh& mesh, std::string& format, std::string& reason) {
  if (file == nullptr || file->Path.empty()) {
    reason = NotAModel;
    return false;
  }
  LibraryRead read;
  const bool taken = ReadLibraryMesh(file->Path, mesh, read, reason);
  // Done before the result is looked at, so that the files opened are recorded for a failed
  // reading too.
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
  // This fills the buffer without taking anything, so the reader chosen below still starts at the
  // first byte.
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
    // Stands as the format if the library fails; a success replaces it with the library's own
    // name, if it gave one.
    format = LibraryFormatName;
    return ReadByLibrary(file, mesh, format, reason);
  }
  format = known->Name;
  if (!known->Read(in, limits, mesh, reason)) {
    return false;
  }
  if (file != nullptr) {  // STL, of 3D printing and CAD, is Z-up
    file->Up = std::string(known->Extensions) == ".stl" ? UpAxis::Z : UpAxis::Y;
  }
  return true;
}
