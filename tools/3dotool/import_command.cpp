// 3dotool import IN OUT.3do [--fit] [--no-merge] [--reduce [--max-deviation P]]: a model from
// another program into an object file.
#include <algorithm>
#include <cstdlib>

#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/file_guard.h"
#include "3dotool/tool_messages.h"
#include "engine/mesh/upright.h"
#include "engine/reading/model_reader.h"
#include "engine/reduction/model_fit.h"
#include "engine/writing/mesh_object.h"
#include "engine/writing/viewer_placement.h"
#include "model/object_file.h"
#include "platform/files/piecewise_read.h"

namespace {

// Read a piece at a time: a model far larger than an object may still come in with --reduce,
// and one that cannot is refused as soon as that is certain.
bool ReadMeshFile(ModelFile& model, const ReadLimits& limits, IndexedMesh& mesh,
                  std::string& format, std::string& reason) {
  FilePieces file;
  if (!OpenFilePieces(model.Path, file, reason)) {
    return false;
  }
  ByteStream stream;
  stream.Size = file.Size;
  stream.Pull = [&file](uint8_t* into, size_t size, size_t& count, std::string& why) {
    return ReadFilePiece(file, into, size, count, why);
  };
  stream.Restart = [&file](std::string& why) { return RestartFilePieces(file, why); };
  stream.ReadAt = [&file](unsigned long long at, uint8_t* into, size_t size, size_t& count,
                          std::string& why) {
    return ReadFilePieceAt(file, at, into, size, count, why);
  };
  const bool read = ReadModel(stream, limits, mesh, format, reason, &model);
  CloseFilePieces(file);
  return read;
}

// What the options ask, taken from the command line.
struct ImportOptions {
  FitOptions Fit;
  ReadLimits Limits;
  bool GivenUp = false;
  UpAxis Up = UpAxis::Y;
};

// --max-deviation P (a percentage from 0 to 100), --4d perspective|drop, --up AXIS.
bool TakeOptions(const CommandWords& split, ImportOptions& options, std::string& reason) {
  options.Fit.Merge = split.Options.count("--no-merge") == 0;
  options.Fit.Reduce = split.Options.count("--reduce") != 0;
  // Kept as they are and not simplified, faces past the object's count are certain to be
  // refused: the reading stops at the first of them.
  if (!options.Fit.Merge && !options.Fit.Reduce) {
    options.Limits.MostFaces = MaxPolygons;
  }
  const auto given = split.Options.find("--max-deviation");
  if (given != split.Options.end()) {
    char* end = nullptr;
    const double percent = std::strtod(given->second.c_str(), &end);
    if (given->second.empty() || *end != '\0' || !(percent >= 0 && percent <= 100)) {
      reason = "--max-deviation needs a percentage from 0 to 100, not '" + given->second + "'.";
      return false;
    }
    options.Fit.MostOutline = percent / 100;
  }
  const auto fourth = split.Options.find("--4d");
  if (fourth != split.Options.end() && fourth->second != "drop" &&
      fourth->second != "perspective") {
    reason = "--4d is perspective or drop, not '" + fourth->second + "'.";
    return false;
  }
  options.Limits.DropFourthAxis = fourth != split.Options.end() && fourth->second == "drop";
  const auto up = split.Options.find("--up");
  options.GivenUp = up != split.Options.end();
  if (options.GivenUp && !ParseUpAxis(up->second, options.Up)) {
    reason = "--up is one of x, y, z, -x, -y, -z, not '" + up->second + "'.";
    return false;
  }
  return true;
}

std::string ReadReport(const IndexedMesh& mesh, const std::string& format) {
  const size_t faces = FaceCount(mesh);
  const size_t points = std::max(mesh.Points.size(), mesh.PointsRead);  // repeats included
  return "read " + std::to_string(faces) + (faces == 1 ? " face" : " faces") + " and " +
         std::to_string(points) + (points == 1 ? " point" : " points") + " (" + format + ")";
}

}  // namespace

int RunImport(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(
          words,
          {"--fit", "--no-merge", "--reduce", "--max-deviation", "--4d", "--up", ForceOption},
          {"--max-deviation", "--4d", "--up"}, 2, split, reason)) {
    return ReportUsageError("import: " + reason);
  }
  const std::string& in = split.Files[0];
  const std::string& out = split.Files[1];
  ImportOptions options;
  if (!TakeOptions(split, options, reason)) {
    return ReportUsageError("import: " + reason);
  }
  if (!OutputAllowed("import", out, {in}, OutputKind::ObjectFile,
                     split.Options.count(ForceOption) != 0, reason)) {
    return ReportFileError(out, reason);
  }
  IndexedMesh model;
  std::string format;
  ModelFile file{in, {}};
  if (!ReadMeshFile(file, options.Limits, model, format, reason)) {
    return ReportFileError(in, reason + " Nothing was written.");
  }
  ReportFileStep(in, ReadReport(model, format));
  // The model stands upright in the viewer, whose up is +Y.
  const UpAxis up = options.GivenUp ? options.Up : file.Up;
  if (up != UpAxis::Y) {
    TurnUpright(model, up);
    ReportFileStep(in, std::string("turned upright: ") + UpAxisName(up) + " up");
  }
  const auto report = [&in](const std::string& step) { ReportFileStep(in, step); };
  Object3D object;
  if (!FitModel(model, options.Fit, report, reason)) {
    return ReportFileError(in, reason + " Nothing was written.");
  }
  if (!MeshToObject(model, object, reason)) {
    return ReportFileError(in, reason + " Nothing was written.");
  }
  if (split.Options.count("--fit") != 0) {
    FitForViewer(object);
  }
  // Every file the model library opened for the model (a glTF's buffers) is an input too, and
  // known only now.
  if (!file.AlsoRead.empty()) {
    std::vector<std::string> inputs = file.AlsoRead;
    inputs.insert(inputs.begin(), in);
    if (!OutputAllowed("import", out, inputs, OutputKind::ObjectFile,
                       split.Options.count(ForceOption) != 0, reason)) {
      return ReportFileError(out, reason);
    }
  }
  if (!HasExtension(out, ".3do")) {
    ReportFileWarning(out, "the editor's Load Object lists only names ending in .3do.");
  }
  if (!WriteObjectFile(out, object, reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}
