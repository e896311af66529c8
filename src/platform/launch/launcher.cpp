/*
 * Takes the program from its command line to a running display and back. ParseOptions fills an
 * Options, then a headless run loads its script and makes its shot folder, and only after that
 * does EnterFileFolder change the current folder. The display is then created and installed, and
 * either the key echo or the program's main function runs on it. The helpers that can end the run
 * share one convention: -1 means go on, and 0 or more is the exit status.
 */
#include "platform/launch/launcher.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/headless/headless_display.h"
#include "platform/headless/key_script.h"
#include "platform/headless/key_script_file.h"
#include "platform/launch/echo_keys.h"
#include "platform/pc/command_line_file.h"
#include "platform/pc/display.h"
#include "platform/pc/escaped_text.h"
#include "platform/window/window_display.h"

namespace {

constexpr const char* Usage =
    "usage: tessaloom [--scale N] [--fullscreen] [--echo-keys | FILE]\n"
    "       tessaloom --headless --keys SCRIPT [--shots DIR] [FILE]\n"
    "       tessaloom --help | --version\n";

constexpr const char* Help =
    "Tessaloom, a keyboard-driven editor and viewer of small 3D polygon objects.\n"
    "\n"
    "  --scale N        open the window at N times the screen size\n"
    "  --fullscreen     start in desktop full screen (Alt+Enter toggles it)\n"
    "  --echo-keys      show the key codes the program would read, until Esc\n"
    "  --headless       no window: keys come from a key script, pictures go to PNG files\n"
    "  --keys SCRIPT    the key script of a headless run\n"
    "  --shots DIR      where a headless run writes its <shot NAME> pictures (default .)\n"
    "  --help           this text\n"
    "  --version        the version\n"
    "  FILE             an object file to load at start; the program then works in its folder\n";

// An empty Keys or File stands for "not given"; CheckCombination and EnterFileFolder test for
// that. Shots starts as the current folder.
struct Options {
  bool Headless = false;
  bool EchoKeys = false;
  std::string Keys;
  std::string Shots = ".";
  std::string File;
  WindowOptions Window;
};

// Returns the status 2 so that a caller can print the reason and give up in one return statement.
int BadUsage(const std::string& why) {
  std::fprintf(stderr, "tessaloom: %s\n%s", why.c_str(), Usage);
  return 2;
}

// The whole text must be the number: "2x" stops strtol at the 'x' and is refused. An empty text
// gives 0, and a number too large for long is clamped to its limit, so the range check refuses
// both. On failure scale keeps its old value.
bool ParseScale(const std::string& text, int& scale) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || value < 1 || value > 16) {
    return false;
  }
  scale = static_cast<int>(value);
  return true;
}

// Options that are wrong together; returns -1 to go on, or the exit status to end with.
int CheckCombination(const Options& options) {
  if (options.Headless && options.Keys.empty()) {
    return BadUsage("--headless needs --keys SCRIPT");
  }
  if (!options.Headless && !options.Keys.empty()) {
    return BadUsage("--keys is for a --headless run");
  }
  if (options.EchoKeys && !options.File.empty()) {
    return BadUsage("--echo-keys opens no file");
  }
  return -1;
}

// Parses the command line; returns -1 to go on, or the exit status to end with.
int ParseOptions(int argc, char** argv, Options& options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // After "--", and for any word not starting with "-", the word is the file.
    if (optionsEnded || arg.empty() || arg[0] != '-') {
      if (!options.File.empty()) {
        return BadUsage("only one file can be opened, not also " + EscapeControls(arg));
      }
      options.File = arg;
      continue;
    }
    // Takes the next word as the option's value and steps i past it, so the loop does not read it
    // again. The word is taken whatever it looks like: in "--keys --shots" the script is named
    // "--shots". False means the command line ended first.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--") {
      // From here on a word such as "-a.3do" is a file name, not an option.
      optionsEnded = true;
    } else if (arg == "--help") {
      std::fputs(Usage, stdout);
      std::fputs(Help, stdout);
      // Returns at once: later words are not looked at and the combination check is not made.
      return 0;
    } else if (arg == "--version") {
      std::printf("tessaloom %s\n", TESSALOOM_VERSION);
      return 0;
    } else if (arg == "--headless") {
      options.Headless = true;
    } else if (arg == "--keys") {
      if (!value(options.Keys)) {
        return BadUsage("--keys needs a key script");
      }
    } else if (arg == "--shots") {
      if (!value(options.Shots)) {
        return BadUsage("--shots needs a folder");
      }
    } else if (arg == "--echo-keys") {
      options.EchoKeys = true;
    } else if (arg == "--fullscreen") {
      options.Window.Fullscreen = true;
    } else if (arg == "--scale") {
      if (!value(text)) {
        return BadUsage("--scale needs a number");
      }
      if (!ParseScale(text, options.Window.Scale)) {
        return BadUsage("--scale takes a whole number from 1 to 16");
      }
    } else {
      return BadUsage("unknown option " + EscapeControls(arg));
    }
  }
  // Checked only after the last word, so the options may come in any order.
  return CheckCombination(options);
}

// Reads and checks the key script and the shot folder; returns -1 to go on.
int PrepareHeadless(const Options& options, KeyScript& script) {
  std::string message;
  if (!LoadKeyScript(options.Keys, script, message)) {
    std::fprintf(stderr, "tessaloom: %s\n", message.c_str());
    return 2;
  }
  std::error_code fault;
  std::filesystem::create_directories(options.Shots, fault);
  // The folder's presence decides, not the error code, so one that was there before passes as well
  // as one just made.
  if (!std::filesystem::is_directory(options.Shots)) {
    std::fprintf(stderr, "tessaloom: cannot make the shot folder %s\n",
                 EscapeControls(options.Shots).c_str());
    return 2;
  }
  return -1;
}

// Moves into the file's folder and hands the program the file's name there.
void EnterFileFolder(Options& options) {
  if (options.File.empty()) {
    return;
  }
  // The shots go where they were asked for, wherever the program works.
  std::error_code fault;
  const std::filesystem::path shots = std::filesystem::absolute(options.Shots, fault);
  if (!fault) {
    options.Shots = shots.string();
  }
  // For "models/cube.3do" the current folder becomes "models" and the start file "cube.3do". A
  // bare "cube.3do" has no parent path, so the folder stays. If the folder cannot be entered, the
  // name stays as it was given.
  const std::filesystem::path file(options.File);
  std::string name = options.File;
  // A name ending in "/" names a folder: it stays as given, and its load says so.
  if (file.has_parent_path() && file.has_filename()) {
    std::filesystem::current_path(file.parent_path(), fault);
    if (!fault) {
      name = file.filename().string();
    }
  }
  SetStartFile(name);
}

}  // namespace

int RunPlatform(int argc, char** argv, void (*programMain)()) {
  Options options;
  int status = ParseOptions(argc, argv, options);
  if (status >= 0) {
    return status;
  }
  std::unique_ptr<Display> display;
  if (options.Headless) {
    KeyScript script;
    // Must come before EnterFileFolder: a relative script path or shot folder is meant from the
    // folder the program was started in.
    status = PrepareHeadless(options, script);
    if (status >= 0) {
      return status;
    }
    EnterFileFolder(options);
    // By now options.Shots has been made absolute if a file was named, so the pictures do not
    // follow the change of folder.
    display = std::make_unique<HeadlessDisplay>(std::move(script), options.Shots);
  } else {
    EnterFileFolder(options);
    display = CreateWindowDisplay(options.Window);
  }
  // SetDisplay does not take ownership; the unique_ptr here keeps the display alive while the
  // program runs.
  SetDisplay(display.get());
  if (options.EchoKeys) {
    EchoKeys();
  } else {
    programMain();
  }
  // Uninstalled before the unique_ptr destroys it on return, so that CurrentDisplay never refers
  // to a dead display.
  SetDisplay(nullptr);
  return 0;
}
