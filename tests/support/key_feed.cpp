/*
 * Plays a key script into the keyboard as a display whose clock moves only when the code under
 * test waits. Polling does the work: it types keys and takes shots in script order until something
 * has to be read first.
 */
#include "support/key_feed.h"

#include <gtest/gtest.h>

#include "platform/graph/graph.h"
#include "platform/graph/screen.h"
#include "platform/pc/keyboard.h"
#include "screenkit/graphics_modes.h"

KeyFeed::KeyFeed(const std::string& keys) {
  KeyScript script;
  int line = 0;
  std::string error;
  EXPECT_TRUE(ParseKeyScript(keys, script, line, error)) << error;
  shotNames_ = script.ShotNames;
  for (const ScriptItem& item : script.Items) {
    if (item.Type != ScriptItem::Wait) {
      items_.push_back(item);
    }
  }
  KeyboardClear();
  // Installed last, when the items are ready to be polled.
  SetDisplay(this);
}

KeyFeed::~KeyFeed() {
  // The display goes first, so nothing more is typed once the keyboard is cleared.
  SetDisplay(nullptr);
  KeyboardClear();
}

bool KeyFeed::OpenScreen(int /*width*/, int /*height*/) {
  return true;
}

uint32_t KeyFeed::Ticks() {
  return now_;
}

void KeyFeed::Wait(uint32_t ms) {
  now_ += ms;
}

void KeyFeed::PollKeys(bool block) {
  while (next_ < items_.size()) {
    const ScriptItem& item = items_[next_];
    if (item.Type == ScriptItem::Shot) {
      // An unread key holds back the shot and everything after it. With a<shot S>b, the a is
      // typed, the shot waits until it is read, and only then is b typed.
      if (!KeyboardEmpty()) {
        break;
      }
      const ScreenFrame frame = CurrentScreen();
      std::vector<uint8_t>& kept = shots_[shotNames_[item.ShotIndex]];
      if (frame.Pixels != nullptr) {
        kept.assign(frame.Pixels, frame.Pixels + frame.Width * frame.Height);
      }
    } else if (!KeyboardHasRoom()) {
      break;
    } else if (item.Type == ScriptItem::ExtendedKey) {
      KeyboardPushExtended(item.Code);
    } else {
      KeyboardPush(item.Code);
    }
    ++next_;
  }
  // An empty keyboard here means the script has run out, as the loop stops early only on unread
  // keys or a full keyboard.
  if (block && KeyboardEmpty()) {
    ADD_FAILURE() << "a key was read after the script was used up";
    KeyboardPush(13);
  }
}

bool KeyFeed::UsedUp() const {
  // Typed is not the same as read: the last keys may still be waiting in the keyboard.
  return next_ >= items_.size();
}

std::vector<uint8_t> KeyFeed::Shot(const std::string& name) const {
  auto found = shots_.find(name);
  return found == shots_.end() ? std::vector<uint8_t>() : found->second;
}

MenuScreen::MenuScreen() {
  OpenGraphics(MenuConfig, "");
}

MenuScreen::~MenuScreen() {
  CloseGraph();
}
