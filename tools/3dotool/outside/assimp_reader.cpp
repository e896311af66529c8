/*
 * Connects the tool to Assimp for reading models and to a simplifier, through the table that
 * UseOutsideLibraries installs. AssimpReadMesh lets the library parse the bytes, then TakeMesh
 * appends each mesh of the scene to one IndexedMesh. The scene belongs to the local importer and
 * goes with it, so points, corners and the format's name are copied out before the return.
 */
#include "3dotool/outside/use_outside.h"

#include <assimp/importerdesc.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <assimp/Importer.hpp>

#include "3dotool/binary_numbers.h"
#include "3dotool/library_reader.h"
#include "3dotool/outside_libraries.h"

namespace {

bool TakeMesh(const aiMesh& from, IndexedMesh& mesh, std::string& reason) {
  // Corner numbers in the scene start at 0 for each mesh, so they are shifted by the points
  // already taken: after a mesh of 8 points, corner 0 of the next becomes 8.
  const size_t first = mesh.Points.size();
  if (first + from.mNumVertices > MostMeshNumbers) {
    reason = "more points than this tool numbers.";
    return false;
  }
  for (unsigned v = 0; v < from.mNumVertices; ++v) {
    const aiVector3D& p = from.mVertices[v];
    Point3 point;
    bool over[3] = {false, false, false};
    if (!CoordinateFromBinary(p.x, point.X, over[0]) ||
        !CoordinateFromBinary(p.y, point.Y, over[1]) ||
        !CoordinateFromBinary(p.z, point.Z, over[2])) {
      reason = "a point has a coordinate that is not a number.";
      return false;
    }
    if (over[0] || over[1] || over[2]) {
      // Noted before the push, while the size of Points is still this point's number.
      mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
    }
    mesh.Points.push_back(point);
  }
  for (unsigned f = 0; f < from.mNumFaces; ++f) {
    const aiFace& face = from.mFaces[f];
    if (face.mNumIndices < 3) {
      continue;  // a point or a line, not a face
    }
    for (unsigned k = 0; k < face.mNumIndices; ++k) {
      // Checked before the shift, as a number too high for this mesh could otherwise land on a
      // point of another one.
      if (face.mIndices[k] >= from.mNumVertices) {
        reason = "a face names a point that does not exist.";
        return false;
      }
      mesh.Corners.push_back(static_cast<uint32_t>(first + face.mIndices[k]));
    }
    if (!EndFace(mesh, 0, ReadLimits{}, reason)) {
      return false;
    }
  }
  return true;
}

bool AssimpReadMesh(const uint8_t* bytes, size_t size, IndexedMesh& mesh, std::string& format,
                    std::string& reason) {
  mesh = IndexedMesh{};
  Assimp::Importer importer;
  // The scene's placement of each mesh is applied to its points; no hint of a format, so that
  // the library goes by the content alone.
  const aiScene* scene = importer.ReadFileFromMemory(bytes, size, aiProcess_PreTransformVertices);
  if (scene == nullptr) {
    reason = "not a model this tool reads.";
    return false;
  }
  // Assimp stores the number of the importer that read the file under this name; with -1, when
  // there is none, the format stays empty.
  const int used = importer.GetPropertyInteger("importerIndex", -1);
  const aiImporterDesc* description = used >= 0 ? importer.GetImporterInfo(used) : nullptr;
  format = description != nullptr ? description->mName : "";
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    if (!TakeMesh(*scene->mMeshes[m], mesh, reason)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Both entries are filled before the table is installed; ReduceToFit gives up with a reason while
// Simplify is null.
void UseOutsideLibraries() {
  OutsideLibraries libraries;
  libraries.ReadMesh = AssimpReadMesh;
  libraries.Simplify = MeshoptSimplify;
  InstallOutsideLibraries(libraries);
}
