// 3dotool thumbnail IN.3do OUT.png [--size N]: the object as file managers show it, drawn as the
// program's icon is, for the desktop's thumbnailer (tessaloom.thumbnailer).
#include "3dotool/command_files.h"
#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/file_guard.h"
#include "3dotool/object_info.h"
#include "3dotool/render/thumbnail_picture.h"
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

constexpr long DefaultSize = 128;
constexpr long LargestSize = 1024;

// The viewer's first frame of the object as a fresh start and a load leave it, filled in the
// icon's colours: white edges on blue.
void DrawIconFrame(const Object3D& object) {
  InitDefaults();
  AdoptObject(object);
  FillMode = true;
  LineColor = 15;
  FillColor = 1;
  BackColor = 0;
  ViewerState state;
  EnterViewerGraphics(state);
  CurrentMatrix = IdentityMatrix;
  RedrawFrame(state);
}

}  // namespace

int RunThumbnail(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words, {"--size", ForceOption}, {"--size"}, 2, split, reason)) {
    return ReportUsageError("thumbnail: " + reason);
  }
  long size = DefaultSize;
  const auto given = split.Options.find("--size");
  if (given != split.Options.end() &&
      (!ParseInteger(given->second, size) || size < 1 || size > LargestSize)) {
    return ReportUsageError("thumbnail: --size needs a number of pixels from 1 to " +
                            std::to_string(LargestSize) + ", not '" + given->second + "'.");
  }
  const std::string& in = split.Files[0];
  const std::string& out = split.Files[1];
  if (const int status = CheckCommandOutput("thumbnail", split, OutputKind::Picture);
      status != ExitOk) {
    return status;
  }
  ObjectFileRead read;
  if (const int status = ReadLoadableObject(in, read); status != ExitOk) {
    return status;
  }
  DrawIconFrame(read.Load.Object);
  const RgbaPicture picture = ThumbnailOf(CurrentScreen(), static_cast<int>(size));
  if (!WriteRgbaPng(out, picture.Width, picture.Height, picture.Pixels, reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}
