/*
 * Keeps the pointer to the installed display and answers with a built-in one, whose clock moves
 * only by waiting, when there is none.
 */
#include "platform/pc/display.h"

#include "platform/pc/console.h"
#include "platform/pc/halt.h"

namespace {

class NullDisplay : public Display {
 public:
  bool OpenScreen(int /*width*/, int /*height*/) override { return true; }
  uint32_t Ticks() override { return now_; }
  void Wait(uint32_t ms) override { now_ += ms; }
  void PollKeys(bool block) override {
    if (block) {
      ConsoleWriteErrorLine("no key can arrive");
      Halt(3);
    }
  }

 private:
  uint32_t now_ = 0;
};

// One object serves the whole process, so its clock keeps its value while another display is
// installed.
NullDisplay Fallback;
Display* Installed = nullptr;

}  // namespace

Display& CurrentDisplay() {
  if (Installed != nullptr) {
    return *Installed;
  }
  return Fallback;
}

void SetDisplay(Display* display) {
  Installed = display;
}
