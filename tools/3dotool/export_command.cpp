// 3dotool export IN.3do OUT.obj|OUT.off: an object file into an exchange format.
#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/file_guard.h"
#include "3dotool/mesh_object.h"
#include "3dotool/mesh_writer.h"
#include "3dotool/object_file.h"
#include "3dotool/tool_messages.h"
#include "platform/pc/escaped_text.h"
#include "platform/pc/file_writer.h"

namespace {

void WarnAboutEmptyPolygons(const std::string& name, const Mesh& mesh) {
  for (size_t i = 0; i < mesh.Faces.size(); ++i) {
    if (mesh.Faces[i].Points.empty()) {
      ReportFileWarning(name, "polygon " + std::to_string(i + 1) + " has no points; left out.");
    }
  }
}

}  // namespace

int RunExport(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words, {ForceOption}, {}, 2, split, reason)) {
    return ReportUsageError("export: " + reason);
  }
  const std::string& in = split.Files[0];
  const std::string& out = split.Files[1];
  const bool off = HasExtension(out, ".off");
  if (!off && !HasExtension(out, ".obj")) {
    return ReportUsageError("export: the output name must end in .obj or .off.");
  }
  ObjectFileRead read;
  if (!ReadObjectFile(in, read, reason)) {
    return ReportFileError(in, reason);
  }
  if (!read.Load.Accepted) {
    return ReportFileError(in, RefusalText(read.Load));
  }
  for (const std::string& warning : ObjectFileWarnings(read)) {
    ReportFileWarning(in, warning);
  }
  const Mesh mesh = ObjectToMesh(read.Load.Object);
  WarnAboutEmptyPolygons(in, mesh);
  // Escaped: a name is one line of a comment, whatever characters it holds.
  const std::string heading = "exported by 3dotool from " + EscapeControls(in);
  const std::string text = off ? WriteOffText(mesh, heading) : WriteObjText(mesh, heading);
  if (!OutputAllowed("export", out, {in}, OutputKind::Model, split.Options.count(ForceOption) != 0,
                     reason)) {
    return ReportFileError(out, reason);
  }
  if (!ReplaceFile(out, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}
