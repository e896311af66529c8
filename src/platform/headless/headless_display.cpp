#include "platform/headless/headless_display.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/graph/screen.h"
#include "platform/pc/console.h"
#include "platform/pc/escaped_text.h"
#include "platform/pc/halt.h"
#include "platform/pc/keyboard.h"
#include "platform/png/png_writer.h"

namespace {

// A run whose picture is missing has failed: it ends at once, so that nothing after the shot
// runs and a script in CI notices.
ShotTaker PngShotsIn(std::string dir) {
  return [dir = std::move(dir)](const std::string& name, const ScreenFrame& screen) {
    const std::string path = dir + "/" + name + ".png";
    std::string error;
    if (!WriteScreenPng(path, screen, error)) {
      std::fprintf(stderr, "tessaloom: cannot write the shot %s to %s: %s\n", name.c_str(),
                   EscapeControls(path).c_str(), error.c_str());
      Halt(1);
    }
  };
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(KeyScript script, std::string shotDir, uint32_t pollLimitMs)
    : HeadlessDisplay(std::move(script), PngShotsIn(std::move(shotDir)), pollLimitMs) {}

HeadlessDisplay::HeadlessDisplay(KeyScript script, ShotTaker takeShot, uint32_t pollLimitMs)
    : script_(std::move(script)), takeShot_(std::move(takeShot)), pollLimitMs_(pollLimitMs) {}

bool HeadlessDisplay::OpenScreen(int /*width*/, int /*height*/) {
  return true;
}

uint32_t HeadlessDisplay::Ticks() {
  return now_;
}

void HeadlessDisplay::Wait(uint32_t ms) {
  now_ += ms;
}

// Everything before the next item is done when the program has read every earlier key.
bool HeadlessDisplay::EarlierDone() const {
  return KeyboardEmpty();
}

void HeadlessDisplay::Feed() {
  while (next_ < script_.Items.size()) {
    const ScriptItem& item = script_.Items[next_];
    if (item.Type == ScriptItem::Key || item.Type == ScriptItem::ExtendedKey) {
      if (!KeyboardHasRoom()) {
        return;
      }
      KeyboardPush(ItemKeystroke(item));
    } else if (item.Type == ScriptItem::Wait) {
      if (!EarlierDone()) {
        return;
      }
      if (!waitStarted_) {
        waitStarted_ = true;
        deadline_ = std::max(lastDone_, KeyboardLastReadTicks()) + item.Millis;
      }
      if (now_ < deadline_) {
        return;
      }
      waitStarted_ = false;
      lastDone_ = deadline_;
    } else {
      if (!EarlierDone()) {
        return;
      }
      takeShot_(ShotName(script_, item), CurrentScreen());
      lastDone_ = now_;
    }
    ++next_;
  }
}

void HeadlessDisplay::ScriptEnded() {
  ConsoleWriteErrorLine("key script ended");
  Halt(3);
}

void HeadlessDisplay::PollKeys(bool block) {
  Feed();
  if (!block) {
    if (KeyboardEmpty() && next_ >= script_.Items.size()) {
      if (!endSeen_) {
        endSeen_ = true;
        endSince_ = now_;
      } else if (now_ - endSince_ > pollLimitMs_) {
        ScriptEnded();
      }
    }
    return;
  }
  while (KeyboardEmpty()) {
    if (next_ >= script_.Items.size()) {
      ScriptEnded();
    }
    // Only a wait that is not yet due can hold the next key back: the program is blocked,
    // so its moment comes at once.
    if (waitStarted_) {
      now_ = std::max(now_, deadline_);
    }
    Feed();
  }
}
