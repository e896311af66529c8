// The headless display: no window. Keys come from a key script, the clock is virtual (it starts
// at 0 in every run, moves by Delay, and jumps to the next key's moment when the program blocks
// on a read), and <shot NAME> writes the visible screen to DIR/NAME.png, or hands it to a taker;
// a shot that cannot be written ends the process at once with exit status 1 and a line naming it.
//
// A key or shot happens once everything before it in the script is done: every earlier key read
// by the program, every earlier wait gone by. Script keys enter the keyboard only as it has room,
// so none is dropped. When the script is used up, a key read, or polling for more than 60
// seconds of program time (pollLimitMs), ends the process with exit status 3 and "key script
// ended".
#pragma once

#include <functional>
#include <string>

#include "platform/graph/screen.h"
#include "platform/headless/key_script.h"
#include "platform/pc/display.h"

// Takes the visible screen at a <shot NAME>; the frame's pixels last only for the call.
using ShotTaker = std::function<void(const std::string& name, const ScreenFrame& screen)>;

class HeadlessDisplay : public Display {
 public:
  static constexpr uint32_t DefaultPollLimitMs = 60000;
  HeadlessDisplay(KeyScript script, std::string shotDir, uint32_t pollLimitMs = DefaultPollLimitMs);
  HeadlessDisplay(KeyScript script, ShotTaker takeShot, uint32_t pollLimitMs = DefaultPollLimitMs);
  bool OpenScreen(int width, int height) override;
  uint32_t Ticks() override;
  void Wait(uint32_t ms) override;
  void PollKeys(bool block) override;
  // How many items of the script have been done or typed into the keyboard.
  size_t ItemsUsed() const { return next_; }

 private:
  void Feed();
  bool EarlierDone() const;
  [[noreturn]] void ScriptEnded();

  KeyScript script_;
  ShotTaker takeShot_;
  uint32_t pollLimitMs_;
  size_t next_ = 0;           // the next script item
  uint32_t now_ = 0;          // the virtual clock
  bool waitStarted_ = false;  // the wait at next_ has its deadline
  uint32_t deadline_ = 0;
  uint32_t lastDone_ = 0;  // when the last wait or shot before next_ was done
  bool endSeen_ = false;   // polling found the script used up ...
  uint32_t endSince_ = 0;  // ... at this moment
};
