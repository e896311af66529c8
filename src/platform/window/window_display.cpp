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
#include "platform/window/host_keystrokes.h"
#include "platform/window/host_shot.h"
#include "platform/window/page_picture.h"
#include "platform/window/picture_fit.h"

namespace {

HostKeyDown Plain(uint8_t code) {
  HostKeyDown key;
  key.Gives = true;
  key.Code = code;
  return key;
}

HostKeyDown Extended(uint8_t scan) {
  HostKeyDown key = Plain(scan);
  key.Extended = true;
  return key;
}

// A keypad digit or point: its text (Num Lock on) wins over the extended key of its second
// meaning.
HostKeyDown Keypad(uint8_t scan) {
  HostKeyDown key = Extended(scan);
  key.Held = true;
  return key;
}

// The letter of a letter key as the layout shows it, else by its place (for layouts without Latin
// letters); 0 for other keys.
char LetterOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return static_cast<char>(key.sym);
  }
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

HostKeyDown LetterKey(const SDL_Keysym& key) {
  const char letter = LetterOf(key);
  HostKeyDown down;
  if (letter == 0) {
    return down;  // its text input, if any, is the keystroke
  }
  if ((key.mod & KMOD_ALT) != 0) {
    // Held: when the text input is not the letter, the key was AltGr and types that character.
    down = Extended(LetterScanCode(letter));
    down.Held = true;
    down.Letter = letter;
  } else if ((key.mod & KMOD_CTRL) != 0) {
    down = Plain(static_cast<uint8_t>(letter - 'a' + 1));
    down.Letter = letter;
  }
  return down;
}

HostKeyDown Translate(const SDL_Keysym& key) {
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    return Extended(static_cast<uint8_t>(59 + (key.sym - SDLK_F1)));
  }
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Plain(13);
    case SDLK_ESCAPE:
      return Plain(27);
    // A Mac has no Ins key: Cmd+Delete gives it.
    case SDLK_BACKSPACE:
      return (key.mod & KMOD_GUI) != 0 ? Extended(82) : Plain(8);
    case SDLK_TAB:
      return Plain(9);
    case SDLK_F11:
      return Extended(133);
    case SDLK_F12:
      return Extended(134);
    case SDLK_HOME:
      return Extended(71);
    case SDLK_UP:
      return Extended(72);
    case SDLK_PAGEUP:
      return Extended(73);
    case SDLK_LEFT:
      return Extended(75);
    case SDLK_RIGHT:
      return Extended(77);
    case SDLK_END:
      return Extended(79);
    case SDLK_DOWN:
      return Extended(80);
    case SDLK_PAGEDOWN:
      return Extended(81);
    case SDLK_INSERT:
      return Extended(82);
    case SDLK_DELETE:
      return Extended(83);
    case SDLK_KP_7:
      return Keypad(71);
    case SDLK_KP_8:
      return Keypad(72);
    case SDLK_KP_9:
      return Keypad(73);
    case SDLK_KP_4:
      return Keypad(75);
    case SDLK_KP_5:
      return Keypad(76);
    case SDLK_KP_6:
      return Keypad(77);
    case SDLK_KP_1:
      return Keypad(79);
    case SDLK_KP_2:
      return Keypad(80);
    case SDLK_KP_3:
      return Keypad(81);
    case SDLK_KP_0:
      return Keypad(82);
    case SDLK_KP_PERIOD:
      return Keypad(83);
    default:
      return LetterKey(key);
  }
}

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
  bool HandleHostKey(const SDL_KeyboardEvent& key);
  void ToggleFullscreen();
  void TakeShot();
  void Present();
  bool Upload(const ScreenFrame& frame, int width, int height);

  WindowOptions options_;
  std::chrono::steady_clock::time_point start_;
  State state_ = State::NotOpened;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  PicturePlan plan_;  // for the page and picture sizes below
  int planPageWidth_ = 0;
  int planPageHeight_ = 0;
  int planPictureWidth_ = 0;
  int planPictureHeight_ = 0;
  bool uploadedValid_ = false;
  uint64_t uploaded_ = 0;  // the generation the texture holds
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

bool WindowDisplay::OpenWindow() {
  SetHints();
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
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.Fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("Tessaloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               640 * scale, 480 * scale, flags);
    renderer_ =
        window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer_ == nullptr) {
      why = SDL_GetError();
    }
  }
  if (!why.empty()) {
    ConsoleWriteErrorLine("tessaloom: no desktop to open a window on (" + why +
                          "); a run without one needs --headless --keys FILE");
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 160, 120);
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
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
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
      uploadedValid_ = false;
      break;
    default:
      break;
  }
}

void WindowDisplay::HandleKeyDown(const SDL_KeyboardEvent& key) {
  if (HandleHostKey(key)) {
    keys_.KeyDown(HostKeyDown{}, Ticks());  // nothing of it reaches the program
    return;
  }
  keys_.KeyDown(Translate(key.keysym), Ticks());
}

bool WindowDisplay::HandleHostKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0) {
    if (key.repeat == 0) {
      ToggleFullscreen();
    }
    return true;
  }
  if (sym == SDLK_F5 && (key.keysym.mod & KMOD_CTRL) != 0) {
    if (key.repeat == 0) {
      TakeShot();
    }
    return true;
  }
  return false;
}

void WindowDisplay::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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

// The texture in the window surface's own layout when that is 32-bit true colour, so that
// showing it is a plain copy.
Uint32 TextureFormat(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  return format == SDL_PIXELFORMAT_RGB888 ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

// The picture converted at its size in the window into the streaming texture, which is copied
// unscaled; the texture and the tables of the scale are made anew when a size changes.
bool WindowDisplay::Upload(const ScreenFrame& frame, int width, int height) {
  if (texture_ == nullptr || width != textureWidth_ || height != textureHeight_) {
    if (texture_ != nullptr) {
      SDL_DestroyTexture(texture_);
    }
    texture_ = SDL_CreateTexture(renderer_, TextureFormat(window_), SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) {
      return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    textureWidth_ = width;
    textureHeight_ = height;
    uploadedValid_ = false;
  }
  if (frame.Width != planPageWidth_ || frame.Height != planPageHeight_ ||
      width != planPictureWidth_ || height != planPictureHeight_) {
    plan_ = PlanPicture(frame.Width, frame.Height, width, height);
    planPageWidth_ = frame.Width;
    planPageHeight_ = frame.Height;
    planPictureWidth_ = width;
    planPictureHeight_ = height;
    uploadedValid_ = false;
  }
  if (uploadedValid_ && uploaded_ == frame.Generation) {
    return true;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  ConvertPage(frame, plan_, static_cast<uint32_t*>(pixels), pitch);
  SDL_UnlockTexture(texture_);
  uploaded_ = frame.Generation;
  uploadedValid_ = true;
  return true;
}

// The bars around the picture in black: only they, as the picture covers the rest.
void DrawLetterbox(SDL_Renderer* renderer, const PictureRect& rect, int width, int height) {
  const SDL_Rect bars[] = {
      {0, 0, width, rect.Y},
      {0, rect.Y + rect.Height, width, height - rect.Y - rect.Height},
      {0, rect.Y, rect.X, rect.Height},
      {rect.X + rect.Width, rect.Y, width - rect.X - rect.Width, rect.Height},
  };
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) {
      SDL_RenderFillRect(renderer, &bar);
    }
  }
}

void WindowDisplay::Present() {
  const ScreenFrame frame = CurrentScreen();
  if (!exposed_ && presentedValid_ && presented_ == frame.Generation) {
    return;
  }
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureRect rect = FitPicture(outputWidth, outputHeight);
  if (frame.Graphics && rect.Width > 0 && Upload(frame, rect.Width, rect.Height)) {
    DrawLetterbox(renderer_, rect, outputWidth, outputHeight);
    const SDL_Rect target{rect.X, rect.Y, rect.Width, rect.Height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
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
