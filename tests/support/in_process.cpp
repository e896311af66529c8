/*
 * Runs a part of the program under the headless host and gathers what it left into one result. The
 * dialog runner wraps the menu screen runner, which wraps the plain one; that and the runner that
 * writes shots to a folder meet in a single hosted step. Text scripts are parsed first, and the
 * default ending is checked once the run is over.
 */
#include "support/in_process.h"

#include "platform/graph/graph.h"
#include "platform/graph/screen.h"
#include "platform/launch/program_host.h"
#include "platform/pc/display.h"
#include "platform/pc/heap.h"
#include "platform/pc/keyboard.h"
#include "screenkit/graphics_modes.h"

namespace {

// The keys in the keyboard, read as the program would read them. The display is taken away
// first, so that reading types no more of the script.
std::vector<uint8_t> TakeKeysLeft() {
  SetDisplay(nullptr);
  std::vector<uint8_t> codes;
  // Codes come out in the order the program would have read them.
  while (!KeyboardEmpty()) {
    codes.push_back(ReadKey());
  }
  return codes;
}

// The key script of the text; a malformed one fails the test.
bool ParsedScript(const std::string& keys, KeyScript& script) {
  int line = 0;
  std::string error;
  if (!ParseKeyScript(keys, script, line, error)) {
    ADD_FAILURE() << "line " << line << " of the key script: " << error;
    return false;
  }
  return true;
}

// Runs part into run, with the shots going where options send them.
void RunHostedPart(const std::function<void()>& part, const KeyScript& script, Ending expected,
                   const HostOptions& options, InProcessRun& run) {
  // The lines after part() run only if it returns. After a halt, Returned stays false and the
  // screen, heap and leftover keys keep their defaults.
  const HostedRun hosted = RunHosted(
      [&run, &part] {
        const uint64_t heapBefore = HeapInUse();
        part();
        run.Returned = true;
        // Signed, so a part that releases more than it took gives a negative number.
        run.HeapKept = static_cast<int64_t>(HeapInUse()) - static_cast<int64_t>(heapBefore);
        run.Screen = ScreenPicture();
        run.GraphicsShown = CurrentScreen().Graphics;
        // Comes last because it takes the display away and empties the keyboard.
        run.KeysLeft = TakeKeysLeft();
      },
      script, options);
  run.Status = hosted.Status;
  run.Ticks = hosted.Ticks;
  run.ItemsUsed = hosted.ItemsUsed;
  // Items typed into the keyboard count as used even if nobody read them; those show up in
  // KeysLeft instead.
  run.ItemsLeft = script.Items.size() - hosted.ItemsUsed;
  if (expected == Ending::ReadsItsKeys) {
    EXPECT_TRUE(ReadItsKeys(run));
  }
}

}  // namespace

Picture InProcessRun::Shot(const std::string& name) const {
  const auto found = Shots.find(name);
  if (found == Shots.end()) {
    ADD_FAILURE() << "the run never reached <shot " << name << ">";
    return Picture{};
  }
  return found->second;
}

InProcessRun RunInProcess(const std::function<void()>& part, const KeyScript& script,
                          Ending expected) {
  InProcessRun run;
  HostOptions options;
  options.TakeShot = [&run](const std::string& name, const ScreenFrame& screen) {
    // A name used twice keeps the later picture.
    run.Shots[name] = PictureOf(screen);
  };
  RunHostedPart(part, script, expected, options, run);
  return run;
}

InProcessRun RunInProcess(const std::function<void()>& part, const std::string& keys,
                          Ending expected) {
  KeyScript script;
  if (!ParsedScript(keys, script)) {
    return InProcessRun{};
  }
  // Adds the script to the message of any failure during the run.
  SCOPED_TRACE("the keys " + keys);
  return RunInProcess(part, script, expected);
}

InProcessRun RunInProcessShotsTo(const std::string& shotDir, const std::function<void()>& part,
                                 const std::string& keys, Ending expected) {
  KeyScript script;
  if (!ParsedScript(keys, script)) {
    return InProcessRun{};
  }
  SCOPED_TRACE("the keys " + keys);
  HostOptions options;
  options.ShotDir = shotDir;
  InProcessRun run;
  RunHostedPart(part, script, expected, options, run);
  return run;
}

InProcessRun RunOnMenuScreen(const std::function<void()>& part, const std::string& keys,
                             Ending expected) {
  // The mode is opened inside the hosted part, so HeapKept is measured from before it was opened.
  return RunInProcess(
      [&part] {
        OpenGraphics(MenuConfig, "");
        part();
      },
      keys, expected);
}

InProcessRun RunDialog(void (*dialog)(), const std::string& keys, Ending expected) {
  return RunOnMenuScreen(
      [dialog] {
        SetColor(1);
        dialog();
      },
      keys, expected);
}

::testing::AssertionResult ReadItsKeys(const InProcessRun& run) {
  // A halt is reported first, since KeysLeft is filled only on a return.
  if (!run.Returned) {
    return ::testing::AssertionFailure() << "it halted with status " << run.Status
                                         << (run.Status == 3 ? ": the keys ran out" : "");
  }
  if (run.ItemsLeft > 0) {
    return ::testing::AssertionFailure() << run.ItemsLeft << " script items were never reached";
  }
  if (!run.KeysLeft.empty()) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << run.KeysLeft.size() << " keys were left unread:";
    for (const uint8_t code : run.KeysLeft) {
      // The cast prints the code as a number: an unread x shows as 120, not as a letter.
      failure << " " << static_cast<int>(code);
    }
    return failure;
  }
  return ::testing::AssertionSuccess();
}
