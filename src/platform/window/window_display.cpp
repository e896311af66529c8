#include "platform/window/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/graph/screen.h"
#include "platform/pc/console.h"
#include "platform/pc/escaped_text.h"
#include "platform/pc/halt.h"
#include "platform/pc/keyboard.h"
#include "platform/picture/picture_fit.h"
#include "platform/window/fullscreen_switch.h"
#include "platform/window/host_keystrokes.h"
#include "platform/window/host_shot.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_picture.h"

namespace {

class WindowDisplay final : public Display {
 public:
  explicit WindowDisplay(const WindowOptions& options)
      : options_(options), start_(std::chrono::steady_clock::now()) {}
  ~WindowDisplay() override { Leave(); }

  bool OpenScreen(int /*width*/, int /*height*/) override { return EnsureWindow(); }
  uint32_t Ticks() override;
  void Wait(uint32_t ms) override;
  void PollKeys(bool block) override;
  void Close();
  void Leave();

 private:
  enum class State { NotOpened, Open, Failed, Closed };

  bool EnsureWindow();
  bool OpenWindow();
  void Pump();
  void WaitForEvent(int timeoutMs);
  void Handle(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void ToggleFullscreen();
  void TakeShot();
  void Present();

  WindowOptions options_;
  std::chrono::steady_clock::time_point start_;
  State state_ = State::NotOpened;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FullscreenSwitch fullscreen_;
  WindowPicture picture_;
  bool presentedValid_ = false;
  uint64_t presented_ = 0;  // the generation last presented
  bool exposed_ = true;     // the window needs a redraw whatever the generation
  HostKeystrokes keys_;
};

WindowDisplay* TheWindow = nullptr;  // the open window, for closing it when the process ends

void CloseAtHalt() {
  if (TheWindow != nullptr) {
    TheWindow->Leave();
  }
}

uint32_t WindowDisplay::Ticks() {
  const auto passed = std::chrono::steady_clock::now() - start_;
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(passed).count());
}

bool WindowDisplay::EnsureWindow() {
  if (state_ == State::NotOpened) {
    state_ = OpenWindow() ? State::Open : State::Failed;
  }
  return state_ == State::Open;
}

// SDL quietly falls back to drivers that show nothing; they count as a display only when asked
// for by name.
bool ShowsNothing(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool nothing = driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
                       std::strcmp(driver, "dummy") == 0;
  return nothing && (asked == nullptr || *asked == '\0');
}

void SetHints() {
  // The light path: the window's own framebuffer and the software renderer, no OpenGL stack.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Staying out of the way of the desktop.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Tessaloom");
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Left to itself SDL tries each of its video drivers, and one with no desktop in reach may still
// write to stderr: the Wayland client library does when XDG_RUNTIME_DIR is unset. Unless
// SDL_VIDEODRIVER chooses, SDL is offered only the drivers that can show something, Wayland only
// when it can be reached.
void OfferDrivers() {
  if (Set("SDL_VIDEODRIVER")) {
    return;
  }
  const bool wayland = Set("WAYLAND_SOCKET") || Set("XDG_RUNTIME_DIR") ||
                       (Set("WAYLAND_DISPLAY") && std::getenv("WAYLAND_DISPLAY")[0] == '/');
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || (name == "wayland" && !wayland)) {
      continue;
    }
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

bool WindowDisplay::OpenWindow() {
  SetHints();
  OfferDrivers();
  std::string why;
  sdlStarted_ = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (!sdlStarted_) {
    why = SDL_GetError();
  } else if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    why = "only an offscreen video driver";
  } else {
    SDL_Rect usable{0, 0, 640, 480};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = options_.Scale > 0 ? options_.Scale : DefaultWindowScale(usable.w, usable.h);
    // Shown only once it is in full screen when asked to be, by whichever way the desktop has.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Tessaloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               640 * scale, 480 * scale, flags);
    renderer_ =
        window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer_ == nullptr) {
      why = SDL_GetError();
    }
  }
  // Without a window nothing the program does can be seen: it ends here, with this line alone.
  if (!why.empty()) {
    ConsoleWriteErrorLine("tessaloom: no desktop to open a window on (" + why +
                          "); a run without one needs --headless --keys SCRIPT");
    Close();
    Halt(1);
  }
  SDL_SetWindowMinimumSize(window_, 160, 120);
  SetFullscreen(fullscreen_, window_, options_.Fullscreen);
  SDL_ShowWindow(window_);
  SDL_StartTextInput();
  TheWindow = this;
  static bool registered = false;
  if (!registered) {
    registered = true;
    AtHalt(CloseAtHalt);
  }
  return true;
}

void WindowDisplay::Close() {
  ReleaseWindowPicture(picture_);
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdlStarted_) {
    sdlStarted_ = false;
    SDL_Quit();
  }
  if (state_ == State::Open) {
    state_ = State::Closed;
  }
  if (TheWindow == this) {
    TheWindow = nullptr;
  }
}

// The process is ending: the window goes with its connection to the desktop. Tearing SDL down
// here would race SDL's own wake-up messages, which it sends to the window over a second X
// connection: one still on its way when the window is destroyed comes back as an X error, and
// Xlib ends the process with status 1 in the middle of a clean exit.
void WindowDisplay::Leave() {
  if (state_ == State::Open) {
    state_ = State::Closed;
  }
  if (TheWindow == this) {
    TheWindow = nullptr;
  }
}

void WindowDisplay::Wait(uint32_t ms) {
  const uint32_t start = Ticks();
  if (state_ != State::Open) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  for (;;) {
    Pump();
    const uint32_t passed = Ticks() - start;
    if (passed >= ms) {
      return;
    }
    int timeout = static_cast<int>(ms - passed);
    const int settle = keys_.SettleIn(Ticks());
    if (settle >= 0) {
      timeout = std::min(timeout, settle);
    }
    WaitForEvent(timeout);
  }
}

void WindowDisplay::PollKeys(bool block) {
  if (state_ != State::Open) {
    if (!block) {
      return;
    }
    // A key read with no graphics opened yet: the window still brings the keyboard.
    if (!EnsureWindow()) {
      Halt(1);
    }
  }
  for (;;) {
    Pump();
    if (!block || !KeyboardEmpty()) {
      return;
    }
    WaitForEvent(keys_.SettleIn(Ticks()));
  }
}

// Everything waiting is handled, the keyboard settled, and the picture presented if it changed.
void WindowDisplay::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
  }
  keys_.Settle(Ticks());
  Present();
}

// Blocks on the host's events (timeout -1: until one comes); never spins.
void WindowDisplay::WaitForEvent(int timeoutMs) {
  SDL_Event event;
  const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
  if (got != 0) {
    Handle(event);
  }
}

void WindowDisplay::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Halt(0);
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      keys_.Text(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          exposed_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      exposed_ = true;
      picture_.UploadedValid = false;
      break;
    default:
      break;
  }
}

void WindowDisplay::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const WindowKey own = WindowKeyOf(key.keysym);
  if (own == WindowKey::None) {
    keys_.KeyDown(TranslateKey(key.keysym), Ticks());
    return;
  }
  if (key.repeat == 0 && own == WindowKey::Fullscreen) {
    ToggleFullscreen();
  } else if (key.repeat == 0) {
    TakeShot();
  }
  keys_.KeyDown(KeyDownKeystroke{}, Ticks());  // nothing of it reaches the program
}

void WindowDisplay::ToggleFullscreen() {
  SetFullscreen(fullscreen_, window_, !IsFullscreen(fullscreen_, window_));
  exposed_ = true;
}

void WindowDisplay::TakeShot() {
  std::string path;
  std::string error;
  std::error_code fault;
  const std::string folder = std::filesystem::current_path(fault).string();
  // The path as it is (not through the console's code page), its control characters escaped.
  if (WriteHostShot(fault ? "." : folder, path, error)) {
    std::printf("%s\n", EscapeControls(path).c_str());
    std::fflush(stdout);
  } else {
    std::fprintf(stderr, "tessaloom: cannot write a picture of the screen into %s: %s\n",
                 EscapeControls(fault ? "." : folder).c_str(), error.c_str());
  }
}

void WindowDisplay::Present() {
  const ScreenFrame frame = CurrentScreen();
  if (!exposed_ && presentedValid_ && presented_ == frame.Generation) {
    return;
  }
  DrawWindowPicture(picture_, renderer_, window_, frame);
  SDL_RenderPresent(renderer_);
  presented_ = frame.Generation;
  presentedValid_ = true;
  exposed_ = false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build: the D-Bus library SDL uses for input methods keeps one buffer to the end of
// the process; that is its own, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

std::unique_ptr<Display> CreateWindowDisplay(const WindowOptions& options) {
  return std::make_unique<WindowDisplay>(options);
}
