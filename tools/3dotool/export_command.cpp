// 3dotool export IN.3do OUT [--format obj|off|stl|ply]: an object file into an exchange
// format, chosen by the option or by OUT's extension.
#include "3dotool/command_files.h"
#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/file_guard.h"
#include "3dotool/object_info.h"
#include "3dotool/tool_messages.h"
#include "engine/writing/mesh_object.h"
#include "engine/writing/mesh_writer.h"
#include "model/object_file.h"
#include "platform/files/file_writer.h"
#include "platform/pc/escaped_text.h"

namespace {

struct ExportFormat {
  const char* Name;  // as --format takes it, and the extension after the point
  std::string (*Write)(const IndexedMesh&, const std::string&);
};

// A polygon of fewer points is no face in any of the formats (and import refuses one): it is
// left out.
constexpr size_t FewestPoints = 3;

constexpr ExportFormat Formats[] = {
    {"obj", WriteObjText},
    {"off", WriteOffText},
    {"stl", WriteStlText},
    {"ply", WritePlyText},
};

// The format --format names or, without it, the one of the name's extension; null for none.
const ExportFormat* ChosenFormat(const CommandWords& split, const std::string& out) {
  const auto option = split.Options.find("--format");
  for (const ExportFormat& format : Formats) {
    if (option != split.Options.end() ? option->second == format.Name
                                      : HasExtension(out, std::string(".") + format.Name)) {
      return &format;
    }
  }
  return nullptr;
}

// Leaves out the polygons too short to be faces, each with a warning.
void LeaveOutShortPolygons(const std::string& name, IndexedMesh& mesh) {
  IndexedMesh kept;
  kept.Points = mesh.Points;
  for (size_t i = 0; i < FaceCount(mesh); ++i) {
    const size_t points = FaceSize(mesh, i);
    if (points >= FewestPoints) {
      kept.Corners.insert(kept.Corners.end(), mesh.Corners.begin() + FaceBegin(mesh, i),
                          mesh.Corners.begin() + mesh.FaceEnds[i]);
      kept.FaceEnds.push_back(static_cast<uint32_t>(kept.Corners.size()));
    } else {
      ReportFileWarning(name, "polygon " + std::to_string(i + 1) + " has " +
                                  (points == 0 ? std::string("no points")
                                               : "only " + std::to_string(points) +
                                                     (points == 1 ? " point" : " points")) +
                                  "; left out.");
    }
  }
  mesh = std::move(kept);
}

}  // namespace

int RunExport(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words, {"--format", ForceOption}, {"--format"}, 2, split, reason)) {
    return ReportUsageError("export: " + reason);
  }
  const std::string& in = split.Files[0];
  const std::string& out = split.Files[1];
  const ExportFormat* format = ChosenFormat(split, out);
  if (format == nullptr) {
    return ReportUsageError(split.Options.count("--format") != 0
                                ? "export: --format takes obj, off, stl or ply."
                                : "export: the output name must end in .obj, .off, .stl or "
                                  ".ply, or --format must name the format.");
  }
  if (const int status = CheckCommandOutput("export", split, OutputKind::Model); status != ExitOk) {
    return status;
  }
  ObjectFileRead read;
  if (const int status = ReadLoadableObject(in, read); status != ExitOk) {
    return status;
  }
  for (const std::string& warning : ObjectFileWarnings(read)) {
    ReportFileWarning(in, warning);
  }
  IndexedMesh mesh = ObjectToMesh(read.Load.Object);
  LeaveOutShortPolygons(in, mesh);
  // Escaped: a name is one line of a comment, whatever characters it holds.
  const std::string heading = "exported by 3dotool from " + EscapeControls(in);
  const std::string text = format->Write(mesh, heading);
  if (!ReplaceFile(out, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}
