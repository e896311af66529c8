// Keys for unit tests of code that reads the keyboard: a display with a virtual clock that types
// a key script (tokens as in the headless runs; waits are skipped) as the keyboard has room.
// <shot NAME> keeps a copy of the visible screen once every earlier key was read. Installed while
// it lives, with the keyboard emptied before and after. A blocking read after the script is used up
// fails the test and types Enter, so that a loop waiting for Enter still ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/pc/display.h"

class KeyFeed : public Display {
 public:
  explicit KeyFeed(const std::string& keys);
  ~KeyFeed() override;
  KeyFeed(const KeyFeed&) = delete;
  KeyFeed& operator=(const KeyFeed&) = delete;

  bool OpenScreen(int width, int height) override;
  uint32_t Ticks() override;
  void Wait(uint32_t ms) override;
  void PollKeys(bool block) override;

  bool UsedUp() const;  // every key of the script was typed
  uint32_t Now() const { return now_; }
  // The screen kept by <shot NAME>: its indexes row by row; empty when it was not reached.
  std::vector<uint8_t> Shot(const std::string& name) const;

 private:
  std::vector<ScriptItem> items_;
  std::vector<std::string> shotNames_;
  std::map<std::string, std::vector<uint8_t>> shots_;
  size_t next_ = 0;
  uint32_t now_ = 0;
};

// Opens the menu configuration for a test, and closes it when it goes.
struct MenuScreen {
  MenuScreen();
  ~MenuScreen();
};
