// 3dotool import IN OUT.3do [--fit]: an OBJ or OFF file into an object file.
#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/file_guard.h"
#include "3dotool/mesh_object.h"
#include "3dotool/obj_reader.h"
#include "3dotool/object_file.h"
#include "3dotool/off_reader.h"
#include "3dotool/text_lines.h"
#include "3dotool/tool_messages.h"
#include "3dotool/viewer_placement.h"
#include "platform/pc/file_store.h"

namespace {

// Exchange files for objects of 30 faces are small; this only keeps a wrong file from
// filling the memory.
constexpr size_t LargestInput = size_t{16} << 20;

// OFF by the name's extension, or for another name by its first word.
bool LooksLikeOff(const std::string& name, const std::string& text) {
  if (HasExtension(name, ".off")) {
    return true;
  }
  if (HasExtension(name, ".obj")) {
    return false;
  }
  for (const std::string& line : CommentFreeLines(text)) {
    const std::vector<std::string> words = SplitWords(line);
    if (!words.empty()) {
      return words[0] == "OFF";
    }
  }
  return false;
}

bool ReadMeshFile(const std::string& name, Mesh& mesh, std::string& reason) {
  std::vector<uint8_t> bytes;
  if (!ReadFileStart(name, LargestInput + 1, bytes, reason)) {
    return false;
  }
  if (bytes.size() > LargestInput) {
    reason = "larger than 16 MiB; not an object of 30 faces.";
    return false;
  }
  const std::string text(bytes.begin(), bytes.end());
  return LooksLikeOff(name, text) ? ReadOffMesh(text, mesh, reason)
                                  : ReadObjMesh(text, mesh, reason);
}

}  // namespace

int RunImport(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words, {"--fit", ForceOption}, {}, 2, split, reason)) {
    return ReportUsageError("import: " + reason);
  }
  const std::string& in = split.Files[0];
  const std::string& out = split.Files[1];
  Mesh mesh;
  Object3D object;
  if (!ReadMeshFile(in, mesh, reason) || !MeshToObject(mesh, object, reason)) {
    return ReportFileError(in, reason + " Nothing was written.");
  }
  if (split.Options.count("--fit") != 0) {
    FitForViewer(object);
  }
  if (!OutputAllowed("import", out, {in}, OutputKind::ObjectFile,
                     split.Options.count(ForceOption) != 0, reason)) {
    return ReportFileError(out, reason);
  }
  if (!HasExtension(out, ".3do")) {
    ReportFileWarning(out, "the editor's Load Object lists only names ending in .3do.");
  }
  if (!WriteObjectFile(out, object, reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}
