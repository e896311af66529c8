#include <assimp/importerdesc.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <assimp/Importer.hpp>
#include <vector>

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

}  // namespace

bool AssimpReadScene(const uint8_t* bytes, size_t size, LibraryMeshSink& sink, std::string& format,
                     std::string& reason) {
  Assimp::Importer importer;
  // The scene's placement of each mesh is applied to its points; no hint of a format, so that
  // the library goes by the content alone.
  const aiScene* scene = importer.ReadFileFromMemory(bytes, size, aiProcess_PreTransformVertices);
  if (scene == nullptr) {
    reason = "not a model this tool reads.";
    return false;
  }
  const int used = importer.GetPropertyInteger("importerIndex", -1);
  const aiImporterDesc* description = used >= 0 ? importer.GetImporterInfo(used) : nullptr;
  format = description != nullptr ? description->mName : "";
  std::vector<float> xyz;
  std::vector<uint32_t> corners;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    if (!GiveMesh(*scene->mMeshes[m], sink, xyz, corners, reason)) {
      return false;
    }
  }
  return true;
}
