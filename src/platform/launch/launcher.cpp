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
#include "platform/pc/display.h"
#include "platform/pc/escaped_text.h"
#include "platform/window/window_display.h"

namespace {

constexpr const char* Usage =
    "usage: tessaloom [--scale N] [--fullscreen] [--echo-keys]\n"
    "       tessaloom --headless --keys FILE [--shots DIR]\n"
    "       tessaloom --help | --version\n";

constexpr const char* Help =
    "Tessaloom, a keyboard-driven editor and viewer of small 3D polygon objects.\n"
    "\n"
    "  --scale N        open the window at N times the screen size\n"
    "  --fullscreen     start in desktop full screen (Alt+Enter toggles it)\n"
    "  --echo-keys      show the key codes the program would read, until Esc\n"
    "  --headless       no window: keys come from a key script, pictures go to PNG files\n"
    "  --keys FILE      the key script of a headless run\n"
    "  --shots DIR      where a headless run writes its <shot NAME> pictures (default .)\n"
    "  --help           this text\n"
    "  --version        the version\n";

struct Options {
  bool Headless = false;
  bool EchoKeys = false;
  std::string Keys;
  std::string Shots = ".";
  WindowOptions Window;
};

int BadUsage(const std::string& why) {
  std::fprintf(stderr, "tessaloom: %s\n%s", why.c_str(), Usage);
  return 2;
}

// Parses the command line; returns -1 to go on, or the exit status to end with.
int ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help") {
      std::fputs(Usage, stdout);
      std::fputs(Help, stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("tessaloom %s\n", TESSALOOM_VERSION);
      return 0;
    } else if (arg == "--headless") {
      options.Headless = true;
    } else if (arg == "--keys") {
      if (!value(options.Keys)) {
        return BadUsage("--keys needs a file");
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
      char* end = nullptr;
      if (!value(text)) {
        return BadUsage("--scale needs a number");
      }
      long scale = std::strtol(text.c_str(), &end, 10);
      if (*end != '\0' || scale < 1 || scale > 16) {
        return BadUsage("--scale takes a whole number from 1 to 16");
      }
      options.Window.Scale = static_cast<int>(scale);
    } else {
      return BadUsage("unknown option " + EscapeControls(arg));
    }
  }
  if (options.Headless && options.Keys.empty()) {
    return BadUsage("--headless needs --keys FILE");
  }
  if (!options.Headless && !options.Keys.empty()) {
    return BadUsage("--keys is for a --headless run");
  }
  return -1;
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
  if (!std::filesystem::is_directory(options.Shots)) {
    std::fprintf(stderr, "tessaloom: cannot make the shot folder %s\n",
                 EscapeControls(options.Shots).c_str());
    return 2;
  }
  return -1;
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
    status = PrepareHeadless(options, script);
    if (status >= 0) {
      return status;
    }
    display = std::make_unique<HeadlessDisplay>(std::move(script), options.Shots);
  } else {
    display = CreateWindowDisplay(options.Window);
  }
  SetDisplay(display.get());
  if (options.EchoKeys) {
    EchoKeys();
  } else {
    programMain();
  }
  SetDisplay(nullptr);
  return 0;
}
