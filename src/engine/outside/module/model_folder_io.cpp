/*
 * Gives the model library its files through a check on each name. The constructor resolves the
 * model's folder, and Allowed holds every name against it, both as written and with links
 * followed, and against the size limits. Exists and Open both go through Allowed, but only Open
 * counts bytes, tells the sink and keeps a refusal's reason. What Open returns is a read-only
 * stream that owns its file until Close.
 */
#include "engine/outside/module/model_folder_io.h"

#include <assimp/IOStream.hpp>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Owns the open file and closes it when deleted. Size is the one measured at opening, so FileSize
// does not move the reading position.
class FileStream final : public Assimp::IOStream {
 public:
  FileStream(std::FILE* file, size_t size) : File(file), Size(size) {}
  ~FileStream() override { std::fclose(File); }
  size_t Read(void* into, size_t size, size_t count) override {
    return size == 0 ? 0 : std::fread(into, size, count, File);
  }
  size_t Write(const void*, size_t, size_t) override { return 0; }
  aiReturn Seek(size_t offset, aiOrigin origin) override {
    const int whence = origin == aiOrigin_SET   ? SEEK_SET
                       : origin == aiOrigin_CUR ? SEEK_CUR
                                                : SEEK_END;
    return std::fseek(File, static_cast<long>(offset), whence) == 0 ? aiReturn_SUCCESS
                                                                    : aiReturn_FAILURE;
  }
  size_t Tell() const override { return static_cast<size_t>(std::ftell(File)); }
  size_t FileSize() const override { return Size; }
  void Flush() override {}

 private:
  std::FILE* File;
  size_t Size;
};

// Compares whole path elements: from /m, the path /m/a gives "a" and passes, while /m2/a gives
// "../m2/a" and does not, though its text starts the same. The folder itself gives "." and passes
// here; Allowed refuses it later as no regular file.
bool Within(const fs::path& folder, const fs::path& path) {
  const fs::path rest = path.lexically_relative(folder);
  return !rest.empty() && *rest.begin() != "..";
}

// The name the model gave, as the refusal shows it: the part after the model's folder.
std::string Shown(const fs::path& folder, const std::string& name) {
  const std::string prefix = folder.string() + "/";
  return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
}

}  // namespace

ModelFolderIo::ModelFolderIo(const std::string& model, LibraryMeshSink& sink) : Sink(sink) {
  std::error_code error;
  const fs::path path = fs::absolute(model, error);
  // Links in the folder's path are resolved here because Allowed compares resolved paths with it.
  // The file's own name is left unresolved, so a model that is itself a link leading out of the
  // folder is refused when opened.
  Folder = fs::weakly_canonical(path.parent_path(), error);
  Model = (Folder / path.filename()).string();
}

bool ModelFolderIo::Allowed(const char* file, fs::path& found, std::string& why) const {
  const std::string name = file;
  const std::string shown = Shown(Folder, name);
  // A name the model gave is put after its folder: one that still starts with a slash was an
  // absolute path in the model.
  if (shown.empty() || shown[0] == '/') {
    why = "it names " + shown + ", an absolute path; a model's files are read only from its " +
          "own folder and below.";
    return false;
  }
  const fs::path wanted = (Folder / shown).lexically_normal();
  std::error_code error;
  found = fs::weakly_canonical(wanted, error);
  // Both forms are needed. "../a.bin" is caught in wanted, once the dots are worked out; a link
  // inside the folder that points out of it looks right there and is caught only in found.
  if (!Within(Folder, wanted) || error || !Within(Folder, found)) {
    why = "it names " + shown + ", which is outside its own folder; a model's files are read " +
          "only from its own folder and below.";
    return false;
  }
  const fs::file_status status = fs::status(found, error);
  if (!fs::exists(status)) {
    why = "it names " + shown + ", which is not there.";
    return false;
  }
  // Refused before any opening, since opening a named pipe, for one, can wait for a writer.
  if (!fs::is_regular_file(status)) {
    why = "it names " + shown + ", which is not a regular file.";
    return false;
  }
  const uint64_t size = fs::file_size(found, error);
  if (error || size > LargestLibraryFile) {
    why = "it names " + shown + ", which is larger than " +
          std::to_string(LargestLibraryFile >> 20) + " MiB, the most this tool reads of a file " +
          "for the model library.";
    return false;
  }
  // Four files of 64 MiB come to exactly 256 MiB and pass; one byte more is refused.
  if (Taken + size > LargestLibraryFiles) {
    why = "it names " + shown + ", past the " + std::to_string(LargestLibraryFiles >> 20) +
          " MiB this tool reads of a model's files together.";
    return false;
  }
  return true;
}

// The reason is dropped, so a name the library merely probes for leaves nothing in Refused.
bool ModelFolderIo::Exists(const char* file) const {
  fs::path found;
  std::string why;
  return file != nullptr && Allowed(file, found, why);
}

Assimp::IOStream* ModelFolderIo::Open(const char* file, const char* mode) {
  fs::path found;
  std::string why;
  if (file == nullptr || mode == nullptr || mode[0] != 'r' ||
      std::string(mode).find('+') != std::string::npos) {
    return nullptr;  // the library never writes
  }
  // The first refusal is the one the reading failed by; the library may try other names after.
  if (!Allowed(file, found, why)) {
    Refused = Refused.empty() ? why : Refused;
    return nullptr;
  }
  std::FILE* opened = std::fopen(found.c_str(), "rb");
  if (opened == nullptr) {
    Refused += (Refused.empty() ? "" : " ") +
               ("it names " + Shown(Folder, file) + ", which cannot be opened.");
    return nullptr;
  }
  std::error_code error;
  const uint64_t size = fs::file_size(found, error);
  // Counted at each opening and not given back by Close, so a file opened twice counts twice.
  Taken += size;
  Sink.AddOpenedFile(found.string());
  return new FileStream(opened, static_cast<size_t>(size));
}

// Deleting through the base class runs FileStream's destructor, which closes the file.
void ModelFolderIo::Close(Assimp::IOStream* file) {
  delete file;
}
