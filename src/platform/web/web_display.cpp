#include "platform/web/web_display.h"

#include <emscripten.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/graph/palette.h"
#include "platform/graph/screen.h"
#include "platform/pc/halt.h"
#include "platform/pc/keyboard.h"
#include "platform/web/browser_keys.h"
#include "platform/web/page.h"

namespace {

class WebDisplay final : public Display {
 public:
  explicit WebDisplay(ObjectChecker check) : check_(check), start_(emscripten_get_now()) {}
  ~WebDisplay() override;

  bool OpenScreen(int /*width*/, int /*height*/) override { return true; }
  uint32_t Ticks() override;
  void Wait(uint32_t ms) override;
  void PollKeys(bool block) override;
  void FolderChanged() override;
  void Present();

 private:
  void Turn(PageState state, uint32_t ms);
  void TakeNews();
  void TakeKeys();
  void TakeFiles();

  ObjectChecker check_;
  double start_;
  uint32_t lastTurn_ = 0;
  bool presentedValid_ = false;
  uint64_t presented_ = 0;
  std::unique_ptr<uint32_t[]> picture_;  // the canvas's pixels, one word each
  size_t pictureRoom_ = 0;
};

WebDisplay* Shown = nullptr;  // the display whose picture the page shows when the program ends

WebDisplay::~WebDisplay() {
  if (Shown == this) {
    Shown = nullptr;
  }
}

uint32_t WebDisplay::Ticks() {
  return static_cast<uint32_t>(emscripten_get_now() - start_);
}

// 0xRRGGBB as the canvas's bytes R, G, B and an opaque A: one word of WebAssembly's
// little-endian memory.
uint32_t CanvasPixel(uint32_t rgb) {
  return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

// The visible page as RGBA, when it changed; the text screen shows black. A word a pixel, each
// written once, in a plain loop: the program's first picture runs this before the browser has
// optimised any of it.
void WebDisplay::Present() {
  const ScreenFrame frame = CurrentScreen();
  if (presentedValid_ && presented_ == frame.Generation) {
    return;
  }
  const size_t count = static_cast<size_t>(frame.Width) * static_cast<size_t>(frame.Height);
  if (pictureRoom_ < count) {
    picture_.reset(new uint32_t[count]);
    pictureRoom_ = count;
  }
  uint32_t* out = picture_.get();
  if (frame.Graphics) {
    const std::array<uint32_t, 16> colours = DisplayedPalette(frame.BkColor);
    uint32_t pixels[16];
    for (int i = 0; i < 16; ++i) {
      pixels[i] = CanvasPixel(colours[static_cast<size_t>(i)]);
    }
    for (size_t i = 0; i < count; ++i) {
      out[i] = pixels[frame.Pixels[i] & 15];
    }
  } else {
    for (size_t i = 0; i < count; ++i) {
      out[i] = CanvasPixel(0);
    }
  }
  PageShow(reinterpret_cast<const uint8_t*>(out), frame.Width, frame.Height);
  presented_ = frame.Generation;
  presentedValid_ = true;
}

// The browser's turn: the picture first, then ms milliseconds for the page (0: until news).
void WebDisplay::Turn(PageState state, uint32_t ms) {
  Present();
  PageStatus(state, !KeyboardEmpty());
  if (state == PageState::Waiting) {
    PageWaitForNews();
  } else {
    PageSleep(ms);
  }
  lastTurn_ = Ticks();
}

void WebDisplay::Wait(uint32_t ms) {
  Turn(PageState::Pausing, ms);
}

void WebDisplay::PollKeys(bool block) {
  TakeNews();
  if (!block) {
    if (Ticks() - lastTurn_ >= PollTurnMs) {
      Turn(PageState::Polling, 0);
      TakeNews();
    }
    return;
  }
  while (KeyboardEmpty()) {
    Turn(PageState::Waiting, 0);
    TakeNews();
  }
}

void WebDisplay::FolderChanged() {
  PageStatus(PageState::Storing, !KeyboardEmpty());
  PageStoreFolder();
}

void WebDisplay::TakeNews() {
  TakeFiles();
  TakeKeys();
}

// Every key-down the page holds: like the PC's buffer, the keyboard drops what it has no room
// for.
void WebDisplay::TakeKeys() {
  BrowserKeyDown down;
  while (PageNextKey(down)) {
    if (const std::optional<Keystroke> key = TranslateBrowserKey(down)) {
      KeyboardPush(*key);
    }
  }
}

void WebDisplay::TakeFiles() {
  std::string path;
  std::string name;
  GivenAs given = GivenAs::File;
  while (PageNextFile(path, name, given)) {
    const TakenIn taken = TakeInFile(path, name, given, check_);
    std::remove(path.c_str());
    PageTellFile(taken.Text, !taken.Taken);
  }
}

// The page keeps the program's last picture (the text screen after Quit, the graphics screen of
// a fatal error) behind its word that the program has ended.
void PresentAtHalt() {
  if (Shown != nullptr) {
    Shown->Present();
  }
}

}  // namespace

std::unique_ptr<Display> CreateWebDisplay(ObjectChecker check) {
  auto display = std::make_unique<WebDisplay>(check);
  static bool registered = false;
  if (!registered) {
    registered = true;
    AtHalt(PresentAtHalt);
  }
  Shown = display.get();
  return display;
}
