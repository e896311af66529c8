/*
 * Hosts one run of a callback: a Halt inside it becomes a C++ exception caught here, so a plain
 * return and a Halt share the same teardown.
 */
#include "platform/launch/program_host.h"

#include "platform/graph/graph.h"
#include "platform/pc/display.h"
#include "platform/pc/halt.h"
#include "platform/pc/heap.h"
#include "platform/pc/keyboard.h"

namespace {

// Thrown by Halt back to RunHosted; unwinding frees what the program's frames hold.
struct Halted {
  int Status;
};

[[noreturn]] void ThrowHalted(int status) {
  throw Halted{status};
}

}  // namespace

HostedRun RunHosted(const std::function<void()>& program, const KeyScript& script,
                    const HostOptions& options) {
  KeyboardClear();
  HeadlessDisplay display = options.TakeShot
                                ? HeadlessDisplay(script, options.TakeShot, options.PollLimitMs)
                                : HeadlessDisplay(script, options.ShotDir, options.PollLimitMs);
  SetDisplay(&display);
  SetHaltHandler(ThrowHalted);
  HostedRun run;
  try {
    program();
  } catch (const Halted& halted) {
    run.Status = halted.Status;
  }
  // From here on a Halt ends the process again, as nothing would catch the exception.
  SetHaltHandler(nullptr);
  run.ItemsUsed = display.ItemsUsed();
  run.Ticks = display.Ticks();
  CloseGraph();
  FreeAllMem();
  KeyboardClear();
  // The display is a local, so the pointer to it must go before the return destroys it.
  SetDisplay(nullptr);
  return run;
}
