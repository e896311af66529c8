// The model library's answer as it comes back from the child process it reads in: a stream of
// records (a tag byte, a 32-bit little-endian length, that many bytes) that the child writes as
// the library gives its meshes, and that the tool takes back into a LibraryMeshSink. The child
// may have been brought down part way, or be hostile: every record is checked as it comes.
#pragma once

#include <functional>
#include <string>

#include "engine/outside/outside_libraries.h"
#include "engine/reading/byte_stream.h"

// The child's side: gives each mesh, file and word to `write` as records.
class LibraryReplyWriter final : public LibraryMeshSink {
 public:
  using Write = std::function<bool(const void* bytes, size_t size)>;
  explicit LibraryReplyWriter(Write write) : Give(std::move(write)) {}

  bool AddPoints(const float* xyz, size_t count, std::string& reason) override;
  bool AddFace(const uint32_t* corners, size_t count, std::string& reason) override;
  void AddOpenedFile(const std::string& name) override;
  void AddWords(const std::string& words) override;
  void SetUpAxis(int axis, bool negative) override;

  // The last record: the reading's end, with the format's name, or its refusal.
  void Finish(bool read, const std::string& format, const std::string& reason);

 private:
  bool Record(char tag, const void* bytes, size_t size);
  Write Give;
};

// What the answer said besides its meshes.
struct LibraryReply {
  bool Finished = false;  // its last record came: Read and Format or Reason are its own
  bool Read = false;
  std::string Format;
  std::string Reason;
};

// Takes the answer from the stream into sink until its last record. False with a reason when
// the stream fails or breaks off, a record is malformed, or the sink stops the reading; reply
// then says whether the answer itself had finished.
bool ReadLibraryReply(ByteStream& stream, LibraryMeshSink& sink, LibraryReply& reply,
                      std::string& reason);
