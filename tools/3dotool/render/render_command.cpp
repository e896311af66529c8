// 3dotool render IN.3do OUT.png: the viewer's first frame of an object, drawn by the viewer's
// own code on the platform's in-memory screen, written as the page is (640x350, for pixel tests)
// or with --as-shown as the window shows it (640x480, as Ctrl+F5 writes it).
#include <cmath>

#include "3dotool/command_files.h"
#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/file_guard.h"
#include "3dotool/object_info.h"
#include "3dotool/tool_messages.h"
#include "engine/reading/text_words.h"
#include "geometry/adopt_object.h"
#include "geometry/matrix.h"
#include "model/object_file.h"
#include "model/program_state.h"
#include "platform/graph/screen.h"
#include "platform/png/png_writer.h"
#include "render/redraw_frame.h"

namespace {

// "LINE,FILL,BACK", three colour numbers 0 to 15.
bool ParseColors(const std::string& text, uint16_t colors[3]) {
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t comma = i < 2 ? text.find(',', start) : text.size();
    long value = 0;
    if (comma == std::string::npos || !ParseInteger(text.substr(start, comma - start), value) ||
        value < 0 || value > 15) {
      return false;
    }
    colors[i] = static_cast<uint16_t>(value);
    start = comma + 1;
  }
  return true;
}

// The program state as a fresh start, a load of the object and the options leave it.
bool SetUpView(const CommandWords& split, const Object3D& object, std::string& reason) {
  InitDefaults();
  AdoptObject(object);
  FillMode = split.Options.count("--fill") != 0;
  ParallelMode = split.Options.count("--parallel") != 0;
  const auto depth = split.Options.find("--depth");
  if (depth != split.Options.end()) {
    bool overRange = false;
    if (!ParseCoordinate(depth->second, ProjectionDepth, overRange) || overRange) {
      reason = "--depth needs a number, not '" + depth->second + "'.";
      return false;
    }
  }
  const auto colors = split.Options.find("--colors");
  if (colors != split.Options.end()) {
    uint16_t values[3];
    if (!ParseColors(colors->second, values)) {
      reason = "--colors needs LINE,FILL,BACK, three colour numbers 0 to 15.";
      return false;
    }
    LineColor = values[0];
    FillColor = values[1];
    BackColor = values[2];
  }
  return true;
}

}  // namespace

int RunRender(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words,
                         {"--fill", "--parallel", "--depth", "--colors", "--as-shown", ForceOption},
                         {"--depth", "--colors"}, 2, split, reason)) {
    return ReportUsageError("render: " + reason);
  }
  const std::string& in = split.Files[0];
  const std::string& out = split.Files[1];
  // The picture is PNG data whatever its name: another extension would say what it is not.
  if (!HasExtension(out, ".png")) {
    return ReportUsageError(
        "render: the picture's name must end in .png, the format it is "
        "written in.");
  }
  if (const int status = CheckCommandOutput("render", split, OutputKind::Picture);
      status != ExitOk) {
    return status;
  }
  ObjectFileRead read;
  if (const int status = ReadLoadableObject(in, read); status != ExitOk) {
    return status;
  }
  if (!SetUpView(split, read.Load.Object, reason)) {
    return ReportUsageError("render: " + reason);
  }
  for (const std::string& warning : ObjectFileWarnings(read)) {
    ReportFileWarning(in, warning);
  }
  // The viewer's own start: its graphics, then a first frame with the identity applied.
  ViewerState state;
  EnterViewerGraphics(state);
  CurrentMatrix = IdentityMatrix;
  RedrawFrame(state);
  const bool asShown = split.Options.count("--as-shown") != 0;
  if (!(asShown ? WriteScreenPngAsShown : WriteScreenPng)(out, CurrentScreen(), reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}
