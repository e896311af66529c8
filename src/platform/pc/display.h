// The one interface between the platform and what shows it: a desktop window, the headless
// key-script runner, or nothing at all. The graphics library, keyboard and clock call the
// installed display; the displays themselves live in their own libraries above this one.
#pragma once

#include <cstdint>

class Display {
 public:
  virtual ~Display() = default;
  // A graphics mode of this size is being opened; false when nothing can be shown, which makes
  // InitGraph fail.
  virtual bool OpenScreen(int width, int height) = 0;
  // Milliseconds since the program started.
  virtual uint32_t Ticks() = 0;
  // Lets ms milliseconds pass, keeping the display alive.
  virtual void Wait(uint32_t ms) = 0;
  // Moves keys that have arrived into the keyboard. With block set, returns only once the
  // keyboard holds at least one key (or ends the process when no key can ever come).
  virtual void PollKeys(bool block) = 0;
  // A file has been replaced. Returns once the files are kept where the display keeps them (the
  // web page: its folder in the browser's storage); files on a disk need nothing more.
  virtual void FolderChanged() {}
};

// The installed display; with none installed, the null display: every mode opens, the clock is
// virtual (it starts at 0 and moves only by Wait), no key ever arrives, and a blocking read ends
// the process with exit status 3 and "no key can arrive". Unit tests run with it.
Display& CurrentDisplay();
// Installs a display (not owned; it must outlive its use). Null restores the null display.
void SetDisplay(Display* display);
