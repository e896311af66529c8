#include <assimp/importerdesc.h>
#include <assimp/scene.h>
#include <assimp/Importer.hpp>
#include <iostream>
#include <streambuf>
#include <vector>

#include "engine/outside/module/model_folder_io.h"
#include "engine/outside/module/use_outside.h"

namespace {

// However a scene's nodes name each other, a model is placed no more times than this.
constexpr size_t MostPlacements = 100000;

bool GiveMesh(const aiMesh& from, const aiMatrix4x4& placed, LibraryMeshSink& sink,
              std::vector<float>& xyz, std::vector<uint32_t>& corners, std::string& reason) {
  xyz.clear();
  for (unsigned v = 0; v < from.mNumVertices; ++v) {
    const aiVector3D p = placed * from.mVertices[v];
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

// Each mesh as each node of the scene places it. The library's own step for this fails on some
// scenes of its own making (an internal check, a crash), so the walk is ours.
bool GiveScene(const aiScene& scene, LibraryMeshSink& sink, std::string& reason) {
  std::vector<float> xyz;
  std::vector<uint32_t> corners;
  if (scene.mRootNode == nullptr) {
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
      if (!GiveMesh(*scene.mMeshes[m], aiMatrix4x4(), sink, xyz, corners, reason)) {
        return false;
      }
    }
    return true;
  }
  std::vector<std::pair<const aiNode*, aiMatrix4x4>> pending = {
      {scene.mRootNode, scene.mRootNode->mTransformation}};
  size_t placements = 0;
  while (!pending.empty()) {
    const auto [node, placed] = pending.back();
    pending.pop_back();
    if (++placements > MostPlacements) {
      reason = "its scene places its parts more than " + std::to_string(MostPlacements) + " times.";
      return false;
    }
    for (unsigned k = 0; k < node->mNumMeshes; ++k) {
      if (node->mMeshes[k] < scene.mNumMeshes &&
          !GiveMesh(*scene.mMeshes[node->mMeshes[k]], placed, sink, xyz, corners, reason)) {
        return false;
      }
    }
    for (unsigned c = node->mNumChildren; c-- > 0;) {
      if (node->mChildren[c] != nullptr) {
        pending.emplace_back(node->mChildren[c], placed * node->mChildren[c]->mTransformation);
      }
    }
  }
  return true;
}

// The file's own word on which way is up (FBX has one), else its format's: Z for those of 3D
// printing, Y for the others.
void GiveUpAxis(const aiScene& scene, const aiImporterDesc* format, LibraryMeshSink& sink) {
  int32_t axis = 1;
  int32_t sign = 1;
  if (scene.mMetaData != nullptr && scene.mMetaData->Get("UpAxis", axis) && axis >= 0 &&
      axis <= 2) {
    scene.mMetaData->Get("UpAxisSign", sign);
    sink.SetUpAxis(axis, sign < 0);
    return;
  }
  const std::string extensions = format != nullptr ? format->mFileExtensions : "";
  const bool printed = extensions.find("stl") != std::string::npos ||
                       extensions.find("3mf") != std::string::npos ||
                       extensions.find("amf") != std::string::npos;
  sink.SetUpAxis(printed ? 2 : 1, false);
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
  const aiScene* scene = importer.ReadFile(io->ModelPath(), 0);
  bool read = scene != nullptr;
  if (!read) {
    reason = LibraryRefusal(importer.GetErrorString(), io->Refusals(), io->ModelPath());
  } else {
    const int used = importer.GetPropertyInteger("importerIndex", -1);
    const aiImporterDesc* description = used >= 0 ? importer.GetImporterInfo(used) : nullptr;
    format = description != nullptr ? description->mName : "";
    GiveUpAxis(*scene, description, sink);
    read = GiveScene(*scene, sink, reason);
  }
  std::cerr.rdbuf(errors);
  return read;
}
