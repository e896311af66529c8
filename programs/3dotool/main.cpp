// 3dotool: object files on the command line, with the editor's own codec, geometry and renderer.
#include <cstdio>
#include <string>
#include <vector>

#include "3dotool/commands.h"
#include "3dotool/tool_messages.h"
#include "engine/outside/child/library_child.h"
#include "engine/outside/outside_libraries.h"
#include "platform/pc/program_module.h"

namespace {

// The outside libraries' module (3dotool/outside/), opened only by a run that needs it: loading
// the model library costs more than most runs take.
bool LoadOutsideModule(OutsideLibraries& libraries, std::string& reason) {
  // The cast alone gives the symbol its signature, so what the module exports under this name must
  // match OutsideLibrariesEntry. On null, reason is passed on as ProgramModuleSymbol left it.
  const auto entry = reinterpret_cast<OutsideLibrariesEntry>(
      ProgramModuleSymbol(THREEDOTOOL_OUTSIDE_MODULE, OutsideLibrariesEntryName, reason));
  if (entry == nullptr) {
    return false;
  }
  // The entry gets this tool's version number along with the struct, and a false answer is
  // reported as a version mismatch.
  if (!entry(OutsideLibrariesVersion, &libraries)) {
    reason = std::string(THREEDOTOOL_OUTSIDE_MODULE) + " is of another version of 3dotool";
    return false;
  }
  // Has to follow the entry call, since it works on the struct that call was given; a module that
  // refused never gets this far.
  ReadScenesInChild(libraries);
  return true;
}

// Printed with fputs, so the percent sign in "P% off" is plain text; used as a printf format it
// would start a conversion. The limits of 30 polygons and 11 points are written out by hand here
// and do not follow a change of the constants.
constexpr char HelpText[] =
    "Usage: 3dotool COMMAND ...\n"
    "Object files (.3do) of the Tessaloom editor on the command line.\n"
    "\n"
    "  3dotool info FILE\n"
    "      polygons and their points, bounding box, centroid and the projection depth a\n"
    "      load gives; of a file the editor refuses, why\n"
    "  3dotool import IN OUT.3do [--fit] [--no-merge] [--reduce [--max-deviation P]]\n"
    "                [--up x|y|z|-x|-y|-z] [--4d perspective|drop] [--force]\n"
    "      IN a model in OBJ, OFF, STL, PLY, known by its content, or a format of the\n"
    "      model library (glTF, 3DS, Collada, FBX, AMF, 3MF, ...), read in a process of\n"
    "      its own; coinciding points are joined, coplanar neighbouring faces merged into\n"
    "      convex polygons (not with --no-merge) and flat convex faces of more than 11\n"
    "      points split; at most 30 polygons of at most 11 points; --reduce writes the\n"
    "      best 30 polygons of a larger model (--max-deviation: refused above P% off);\n"
    "      --up names the model's up (STL, 3MF, AMF: z); --fit moves and scales the\n"
    "      object so that the viewer shows it whole and centred\n"
    "  3dotool export IN.3do OUT [--format obj|off|stl|ply] [--force]\n"
    "      polygons as faces in the format of OUT's extension or --format, each distinct\n"
    "      point written once (STL: as triangles)\n"
    "  3dotool render IN.3do OUT.png [--fill] [--parallel] [--depth D]\n"
    "                [--colors LINE,FILL,BACK] [--as-shown] [--force]\n"
    "      the viewer's first frame of the object, banner included, as a 640x350 PNG;\n"
    "      --as-shown: as the window shows it, 640x480 (the picture Ctrl+F5 writes)\n"
    "  3dotool thumbnail IN.3do OUT.png [--size N] [--force]\n"
    "      the object drawn as the program's icon is, N x N pixels (default 128) with a\n"
    "      transparent background, for file managers' thumbnails\n"
    "  3dotool --help | --version\n"
    "\n"
    "Export and render refuse a file that the editor refuses to load.\n"
    "Inputs are read only when they are regular files. An output is written whole or not at\n"
    "all, never over one of the command's inputs, and it replaces an existing file only of\n"
    "the kind the command writes (an object file, a PNG picture, a model) unless --force.\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read, converted or written,\n"
    "2 for a wrong command line.\n";

// Run gets the words after the command's name, and what it returns becomes the exit status of the
// process.
struct Command {
  const char* Name;
  int (*Run)(const std::vector<std::string>&);
};

// Searched from the top for an exact match, so "Info" is an unknown command. The help text is not
// made from this table: a new command needs an entry here and its own lines there.
constexpr Command Commands[] = {
    {"info", RunInfo},     {"import", RunImport},       {"export", RunExport},
    {"render", RunRender}, {"thumbnail", RunThumbnail},
};

}  // namespace

int main(int argc, char** argv) {
  // Only hands over the function, which opens nothing yet. It comes before the dispatch so that
  // the loader is in place when a command runs.
  InstallOutsideLoader(LoadOutsideModule);
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Comes before the tests below because they read words[0], which an empty vector does not have.
  if (words.empty()) {
    return ReportUsageError("no command given.");
  }
  // Looked for only as the first word: in "3dotool info --help" the option goes to RunInfo as an
  // argument.
  if (words[0] == "--help") {
    std::fputs(HelpText, stdout);
    return ExitOk;
  }
  if (words[0] == "--version") {
    std::printf("3dotool %s\n", TESSALOOM_VERSION);
    return ExitOk;
  }
  for (const Command& command : Commands) {
    if (words[0] == command.Name) {
      // Drops the command's own name: "3dotool info a.3do" makes words {info, a.3do}, and RunInfo
      // gets {a.3do}.
      return command.Run(std::vector<std::string>(words.begin() + 1, words.end()));
    }
  }
  return ReportUsageError("unknown command '" + words[0] + "'.");
}
