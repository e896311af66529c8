// A flood of 100 000 random keys (a fixed seed) through the whole program: the main menu, the
// dialogs and the viewer. The program runs in this process from a loaded cube; when a key
// chooses Quit it starts again with the keys that follow. Every run must end by Quit (status
// 0) but the last, which ends when the keys are used up (status 3): no crash, no other exit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "app/startup.h"
#include "platform/headless/key_script.h"
#include "support/in_process.h"
#include "support/menu_keys.h"
#include "support/sample_objects.h"
#include "support/temp_folder.h"

namespace {

constexpr size_t FloodKeys = 100000;
constexpr uint32_t FloodSeed = 20240611;
// The title's key and a wait, then Load Object and the first file listed.
const std::string StartKeys = Start + LoadEntry + ChooseEntry(1);

ScriptItem Plain(uint8_t code) {
  ScriptItem item;
  item.Code = code;
  return item;
}

ScriptItem Extended(uint8_t scan) {
  ScriptItem item;
  item.Type = ScriptItem::ExtendedKey;
  item.Code = scan;
  return item;
}

// Random keys in visits: each visit types the way to a main menu entry other than Quit (Esc
// twice first, to leave the viewer, its help or a menu), then a burst of keys, most of them
// drawn from what that entry answers to, the rest any key at all. Wherever the keys before left
// the program, the next visit's keys are typed there. Display Object is visited most. "/" never
// comes: a name typed into the save dialog stays in the test's folder.
class KeyFlood {
 public:
  explicit KeyFlood(uint32_t seed) : random_(seed) {}

  std::vector<ScriptItem> Keys(size_t count) {
    std::vector<ScriptItem> keys;
    keys.reserve(count + 8);
    while (keys.size() < count) {
      AddVisit(keys);
    }
    keys.resize(count);
    return keys;
  }

 private:
  static constexpr uint8_t Enter = 13;
  static constexpr uint8_t Esc = 27;
  static constexpr uint8_t Up = 72;
  static constexpr uint8_t Down = 80;
  static constexpr int CreateEntry = 1;
  static constexpr int DisplayEntry = 5;
  // The viewer's keys with Enter (a switch of projection) as common as all digits together: when
  // they reach Create Object instead, each box gets a digit or two, not the long numbers that
  // would ask for hundreds of coordinates.
  const std::string ViewerKeys = "1234567890.+-xzsawqXZSAWQ ;Rr" + std::string(11, '\r');
  const std::string ValueKeys = "0123456789.\bab";
  static constexpr uint8_t Scans[] = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83, 59, 60, 61, 62, 65};

  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  uint8_t PickOf(const std::string& keys) { return static_cast<uint8_t>(keys[Pick(keys.size())]); }

  void AddVisit(std::vector<ScriptItem>& keys) {
    static const int entries[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6};
    const int entry = entries[Pick(sizeof entries / sizeof entries[0])];
    keys.push_back(Plain(Esc));
    keys.push_back(Plain(Esc));
    for (int i = 1; i < entry; ++i) {
      keys.push_back(Extended(Down));
    }
    keys.push_back(Plain(Enter));
    if (entry == CreateEntry) {
      AddSmallObject(keys);
    }
    if (entry == DisplayEntry) {
      AddViewerBurst(keys);
    } else {
      AddDialogBurst(keys);
    }
  }

  // Keys for the viewer, and any other key but Esc, so that the viewer stays open to the end of
  // the burst and none of its digits reach a dialog.
  void AddViewerBurst(std::vector<ScriptItem>& keys) {
    for (size_t burst = 20 + Pick(400); burst > 0; --burst) {
      if (Pick(10) < 7) {
        keys.push_back(Plain(PickOf(ViewerKeys)));
      } else {
        AddAnyKey(keys);
        if (keys.back().Type == ScriptItem::Key && keys.back().Code == Esc) {
          keys.back().Code = Enter;
        }
      }
    }
  }

  // A short burst for a dialog: a digit or a letter and Enter, or any key. A dialog that ends
  // early leaves the rest to the main menu, where Enter chooses Create Object: each box there
  // then gets one digit at most, so that it asks for a few polygons, not for the 990
  // coordinates that runs of digits would give.
  void AddDialogBurst(std::vector<ScriptItem>& keys) {
    for (size_t burst = 5 + Pick(40); burst > 0; --burst) {
      if (Pick(2) == 0) {
        keys.push_back(Plain(PickOf(ValueKeys)));
        keys.push_back(Plain(Enter));
      } else {
        AddAnyKey(keys);
      }
    }
  }

  // Counts and coordinates for Create Object, a few polygons of a few points, with now and then
  // any key among the digits: without it, random digits would ask for 990 coordinates.
  void AddSmallObject(std::vector<ScriptItem>& keys) {
    auto number = [&](size_t below) {
      for (const char c : std::to_string(1 + Pick(below))) {
        keys.push_back(Plain(static_cast<uint8_t>(c)));
      }
      if (Pick(10) == 0) {
        AddAnyKey(keys);
      }
      keys.push_back(Plain(Enter));
    };
    const size_t polygons = 1 + Pick(6);
    number(polygons);
    for (size_t i = 0; i < polygons; ++i) {
      const size_t points = 1 + Pick(8);
      number(points);
      for (size_t j = 0; j < 3 * points; ++j) {
        number(400);
      }
    }
  }

  // Moves and Enter more often than the rest, some extended keys, and any code.
  void AddAnyKey(std::vector<ScriptItem>& keys) {
    const size_t kind = Pick(100);
    if (kind < 30) {
      keys.push_back(kind < 20 ? Extended(kind < 10 ? Up : Down) : Plain(kind < 27 ? Enter : Esc));
    } else if (kind < 40) {
      keys.push_back(Extended(Scans[Pick(sizeof Scans)]));
    } else if (const auto code = static_cast<uint8_t>(Pick(256)); code != '/') {
      keys.push_back(Plain(code));
    }
  }

  std::mt19937 random_;
};

KeyScript SessionScript(const std::vector<ScriptItem>& keys, size_t from) {
  KeyScript script;
  int line = 0;
  std::string error;
  EXPECT_TRUE(ParseKeyScript(StartKeys, script, line, error));
  script.Items.insert(script.Items.end(), keys.begin() + static_cast<long>(from), keys.end());
  return script;
}

using LongRunFlood = InTempFolder;

}  // namespace

TEST_F(LongRunFlood, HundredThousandRandomKeysThroughMenusDialogsAndViewer) {
  Put("cube.3do", ObjectFileBytes(SampleCube(200)));
  const std::vector<ScriptItem> keys = KeyFlood(FloodSeed).Keys(FloodKeys);
  const size_t startItems = SessionScript({}, 0).Items.size();
  std::map<int, int> endings;
  size_t used = 0;
  int runs = 0;
  double slowest = 0;
  uint64_t ticks = 0;
  while (used < keys.size()) {
    const auto began = std::chrono::steady_clock::now();
    const InProcessRun run = RunInProcess(ProgramMain, SessionScript(keys, used), Ending::Any);
    slowest = std::max(
        slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    ++runs;
    ticks += run.Ticks;
    ++endings[run.Status];
    ASSERT_GT(run.ItemsUsed, startItems) << "run " << runs << " took none of its keys";
    used += run.ItemsUsed - startItems;
    // Only a Quit ends a run before the keys are used up.
    ASSERT_EQ(run.Status, used < keys.size() ? 0 : 3)
        << "run " << runs << ", after key " << used << " of the flood";
  }
  // The viewer's frames are most of the program's time, 100 ms each: the flood got there.
  EXPECT_GT(ticks, 100000u);
  std::printf(
      "flood: %zu keys in %d runs (%d ended by Quit); %.0f s of program time; slowest run %.2f s; "
      "%zu files saved\n",
      keys.size(), runs, endings[0], static_cast<double>(ticks) / 1000, slowest,
      Names().size() - 1);
}
