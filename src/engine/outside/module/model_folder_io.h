// The model library's only way to files: the model's own, and those it names (a glTF's buffers,
// an OBJ's materials) only from the model's folder and below, regular files only, each no larger
// than LargestLibraryFile and all together no larger than LargestLibraryFiles, opened for reading
// only. Every file opened is told to the sink, so that the tool treats it as an input; the first
// file refused is remembered with its reason, for the refusal of the model.
#pragma once

#include <assimp/IOSystem.hpp>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/outside/outside_libraries.h"

class ModelFolderIo final : public Assimp::IOSystem {
 public:
  // model is the model file's path; its folder is the one the library may read from.
  ModelFolderIo(const std::string& model, LibraryMeshSink& sink);

  bool Exists(const char* file) const override;
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* file, const char* mode) override;
  void Close(Assimp::IOStream* file) override;

  // The model's path as the library is to be given it, in the folder as it was resolved.
  const std::string& ModelPath() const { return Model; }
  // The first file refused and why, a sentence; empty when none was.
  const std::string& Refusals() const { return Refused; }

 private:
  // The file a name leads to, when the library may read it; otherwise false with a reason.
  bool Allowed(const char* file, std::filesystem::path& found, std::string& why) const;

  std::filesystem::path Folder;
  std::string Model;
  LibraryMeshSink& Sink;
  uint64_t Taken = 0;
  std::string Refused;
};
