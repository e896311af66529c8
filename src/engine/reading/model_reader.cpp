#include "engine/reading/model_reader.h"

#include <algorithm>

#include "engine/reading/library_reader.h"
#include "engine/reading/model_format.h"

namespace {

constexpr char NotAModel[] = "not a model this tool reads.";

// The whole stream, for the model library, which reads nothing in pieces.
bool ReadForLibrary(StreamBuffer& in, IndexedMesh& mesh, std::string& format, std::string& reason) {
  const std::string tooLarge = "larger than " + std::to_string(LargestLibraryInput >> 20) +
                               " MiB, the most this tool reads of a format it has no reader "
                               "of its own for.";
  if (in.Source->Size > static_cast<long long>(LargestLibraryInput)) {
    reason = tooLarge;
    return false;
  }
  std::vector<uint8_t> bytes;
  while (FillStream(in, 1) && in.End > in.Start) {
    if (bytes.size() + (in.End - in.Start) > LargestLibraryInput) {
      reason = tooLarge;
      return false;
    }
    bytes.insert(bytes.end(), in.Bytes.begin() + static_cast<long>(in.Start),
                 in.Bytes.begin() + static_cast<long>(in.End));
    in.Start = in.End;
  }
  if (!in.Failure.empty()) {
    reason = in.Failure;
    return false;
  }
  std::string library;
  if (!ReadLibraryMesh(bytes.data(), bytes.size(), mesh, library, reason)) {
    return false;
  }
  format = library.empty() ? LibraryFormatName : library;
  return true;
}

}  // namespace

bool ReadModel(ByteStream& stream, const ReadLimits& limits, IndexedMesh& mesh, std::string& format,
               std::string& reason) {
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
    return ReadForLibrary(in, mesh, format, reason);
  }
  format = known->Name;
  return known->Read(in, limits, mesh, reason);
}
