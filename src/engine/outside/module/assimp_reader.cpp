#include <assimp/importerdesc.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <assimp/Importer.hpp>
#include <iostream>
#include <streambuf>
#include <vector>

#include "engine/outside/module/model_folder_io.h"
#include "engine/outside/module/use_outside.h"

namespace {

bool GiveMesh(const aiMesh& from, LibraryMeshSink& sink, std::vector<float>& xyz,
              std::vector<uint32_t>& corners, std::string& reason) {
  xyz.clear();
  for (unsigned v = 0; v < from.mNumVertices; ++v) {
    const aiVector3D& p = from.mVertices[v];
    xyz.insert(xyz.end(), {p.x, p.y, p.z});
  }
  if (!sink.AddPoints(xyz.data(), from.mNumVertices, reason)) {
    return false;
  }
  for (unsigned f = 0; f < from.mNumFaces; ++f) {
    const aiFace& face = from.mFaces[f];
    if (face.mNumIndices < 3) {
      continue;  // a point or a line, not a face
    }
    corners.assign(face.mIndices, face.mIndices + face.mNumIndices);
    if (!sink.AddFace(corners.data(), corners.size(), reason)) {
      return false;
    }
  }
  return true;
}

// What the library writes to the error stream, such as an internal check's words just before it
// aborts, passed on to the sink at each flush.
class WordsToSink final : public std::streambuf {
 public:
  explicit WordsToSink(LibraryMeshSink& sink) : Sink(sink) {}
  ~WordsToSink() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof() && Words.size() < (size_t{1} << 14)) {
      Words.push_back(static_cast<char>(c));
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    Words.append(text, static_cast<size_t>(count));
    return count;
  }
  int sync() override {
    if (!Words.empty()) {
      Sink.AddWords(Words);
      Words.clear();
    }
    return 0;
  }

 private:
  LibraryMeshSink& Sink;
  std::string Words;
};

// The library's error, as the refusal gives it: the model named by its file's name alone, as
// the message that carries it names it already.
std::string LibraryRefusal(std::string error, const std::string& refusals,
                           const std::string& model) {
  const std::string name = model.substr(model.find_last_of('/') + 1);
  for (size_t at = error.find(model); at != std::string::npos; at = error.find(model, at)) {
    error.replace(at, model.size(), name);
    at += name.size();
  }
  if (!refusals.empty()) {
    return refusals + (error.empty() ? "" : " (the model library: " + error + ")");
  }
  if (error.rfind("No suitable reader found", 0) == 0) {
    return "not a model this tool reads.";
  }
  return "the model library could not read it: " + (error.empty() ? "no reason given" : error) +
         (error.empty() || error.back() == '.' ? "" : ".");
}

}  // namespace

bool AssimpReadScene(const char* path, LibraryMeshSink& sink, std::string& format,
                     std::string& reason) {
  WordsToSink words(sink);
  std::streambuf* const errors = std::cerr.rdbuf(&words);
  Assimp::Importer importer;
  auto* const io = new ModelFolderIo(path, sink);
  importer.SetIOHandler(io);  // the importer's now, deleted with it
  // The scene's placement of each mesh is applied to its points.
  const aiScene* scene = importer.ReadFile(io->ModelPath(), aiProcess_PreTransformVertices);
  bool read = scene != nullptr;
  if (!read) {
    reason = LibraryRefusal(importer.GetErrorString(), io->Refusals(), io->ModelPath());
  } else {
    const int used = importer.GetPropertyInteger("importerIndex", -1);
    const aiImporterDesc* description = used >= 0 ? importer.GetImporterInfo(used) : nullptr;
    format = description != nullptr ? description->mName : "";
    std::vector<float> xyz;
    std::vector<uint32_t> corners;
    for (unsigned m = 0; read && m < scene->mNumMeshes; ++m) {
      read = GiveMesh(*scene->mMeshes[m], sink, xyz, corners, reason);
    }
  }
  std::cerr.rdbuf(errors);
  return read;
}
