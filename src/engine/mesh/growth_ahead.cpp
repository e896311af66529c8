#include "engine/mesh/growth_ahead.h"

#include "engine/mesh/lone_growth.h"
#include "engine/mesh/merged_polygons.h"

#ifdef TESSALOOM_ONE_THREAD

// Built for one thread (the web page): the growths would only be worked out after the pass.
struct GrowthAhead {};

void RunWithGrowthAhead(const MergeGround&, const std::vector<uint32_t>&,
                        const std::function<void(GrowthAhead*)>& pass) {
  pass(nullptr);
}

MergeFlags* FlagsOf(GrowthAhead*) {
  return nullptr;
}

const uint32_t* LoneGrowthOf(GrowthAhead*, uint32_t) {
  return nullptr;
}

#else

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <thread>

#include "engine/mesh/parallel_jobs.h"

namespace {

// The faces worked out at a time, how many such runs ahead of the pass a worker begins one (a
// growth worked out long before the pass comes to it knows fewer of the faces merged by then),
// and how long a worker naps before it looks again whether the pass has moved on.
constexpr uint32_t ARun = 128;
constexpr uint32_t Lead = 6;
constexpr uint32_t Nap = 20;
constexpr uint32_t Slots = 16;  // more than Lead, so that the pass is done with a slot's last run

// The words of growths a run holds at most: far more than a surface's faces take, while a
// worse run's last faces go without.
constexpr size_t RoomPerRun = 16384;

// A mesh of fewer faces is merged on the calling thread alone.
constexpr size_t FewFaces = 16384;

// The threads at most, the pass's among them: more find the growths no sooner, while each
// slows the pass a little by sharing the machine with it.
constexpr size_t MostThreads = 4;

constexpr uint32_t NoGrowth = 0xFFFFFFFFu;

// The state of a slot: the number of the run it holds plus one (in the high half), the number
// of its faces worked out (times two), and Busy while a worker works on it.
constexpr uint64_t Busy = 1;

uint64_t StateOf(uint32_t run, uint32_t done, bool busy) {
  return uint64_t{run + 1} << 32 | uint64_t{done} << 1 | (busy ? Busy : 0);
}

// Room for the growths of one run.
struct alignas(64) Slot {
  alignas(64) std::atomic<uint64_t> State{0};
  alignas(64) char Pad = 0;
  std::vector<uint32_t> Growths = std::vector<uint32_t>(RoomPerRun);
  std::vector<uint32_t> Start = std::vector<uint32_t>(ARun);  // of each face of the run: where
                                                              // its growth starts, or NoGrowth
};

}  // namespace

struct GrowthAhead {
  MergeGround Ground;
  MergeFlags Flags;
  // Of each face: whether a growth worked out before merges it, so that most likely it grows
  // in none of its own and needs none worked out. Apart from the pass's flags, which the pass
  // then never has to wait for.
  MergeFlags Foreseen;
  uint32_t Runs = 0;
  std::unique_ptr<Slot[]> Held = std::make_unique<Slot[]>(Slots);
  alignas(64) std::atomic<uint32_t> NextRun{0};  // the next for the workers to take
  alignas(64) std::atomic<uint32_t> PassRun{0};  // the run the pass is in
  std::atomic<bool> PassDone{false};
  alignas(64) char Pad = 0;
  uint32_t Current = NoGrowth;  // the pass's run, and how many of its faces it knows worked out
  uint32_t Known = 0;
};

namespace {

// Whether the run is taken for the slot here, before any other took it; a worker still on an
// earlier run there (which it leaves as soon as it sees the pass past it) is waited for.
bool Take(Slot& slot, uint32_t run) {
  uint64_t seen = slot.State.load(std::memory_order_acquire);
  for (;;) {
    if ((seen >> 32) >= uint64_t{run + 1}) {
      return false;
    }
    if ((seen & Busy) != 0) {
      std::this_thread::yield();
      seen = slot.State.load(std::memory_order_acquire);
    } else if (slot.State.compare_exchange_weak(seen, StateOf(run, 0, true),
                                                std::memory_order_acq_rel)) {
      return true;
    }
  }
}

// Works out the growths of the run's faces that are likely to grow in the pass: those not merged
// by it already, nor by a growth worked out before; each face's is published as it is done, and
// the rest left once the pass is past the run.
void WorkOut(GrowthAhead& ahead, uint32_t run, Slot& slot, LoneRoom& room,
             std::vector<uint32_t>& growth) {
  const uint32_t begin = run * ARun;
  const uint32_t end = std::min<uint32_t>(begin + ARun, static_cast<uint32_t>(ahead.Flags.size()));
  MergeFlags& flags = ahead.Flags;
  size_t used = 0;
  for (uint32_t face = begin; face < end; ++face) {
    if (ahead.PassRun.load(std::memory_order_acquire) > run) {
      break;
    }
    uint32_t& start = slot.Start[face - begin];
    start = NoGrowth;
    if (flags[face].load(std::memory_order_relaxed) == 0 &&
        ahead.Foreseen[face].load(std::memory_order_relaxed) == 0) {
      growth.clear();
      const size_t faces = RecordLoneGrowth(ahead.Ground, face, flags, room, growth);
      for (size_t i = 1; i < faces; ++i) {
        ahead.Foreseen[room.Faces[i]].store(1, std::memory_order_relaxed);
      }
      if (used + growth.size() <= RoomPerRun) {
        std::copy(growth.begin(), growth.end(), slot.Growths.begin() + static_cast<long>(used));
        start = static_cast<uint32_t>(used);
        used += growth.size();
      }
    }
    slot.State.store(StateOf(run, face - begin + 1, true), std::memory_order_release);
  }
}

// Waits until the run is within Lead of the pass; false when the pass is past it or done. The
// pass is not slowed by waking the workers: they look again after a nap.
bool WaitForTurn(GrowthAhead& ahead, uint32_t run) {
  for (;;) {
    const uint32_t pass = ahead.PassRun.load(std::memory_order_acquire);
    if (ahead.PassDone.load() || run < pass) {
      return false;
    }
    if (run < pass + Lead) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(Nap));
  }
}

void Work(GrowthAhead& ahead) {
  LoneRoom room;
  std::vector<uint32_t> growth;
  for (uint32_t run = ahead.NextRun++; run < ahead.Runs && !ahead.PassDone.load();
       run = ahead.NextRun++) {
    Slot& slot = ahead.Held[run % Slots];
    if (!WaitForTurn(ahead, run) || !Take(slot, run)) {
      continue;
    }
    uint64_t done = StateOf(run, 0, false);
    try {
      WorkOut(ahead, run, slot, room, growth);
      done = slot.State.load(std::memory_order_relaxed) & ~Busy;
    } catch (const std::bad_alloc&) {
      // The faces published stay so; the pass tries for itself from the one that failed.
      done = slot.State.load(std::memory_order_relaxed) & ~Busy;
    }
    slot.State.store(done, std::memory_order_release);
  }
}

}  // namespace

void RunWithGrowthAhead(const MergeGround& ground, const std::vector<uint32_t>& root,
                        const std::function<void(GrowthAhead*)>& pass) {
  const size_t threads = std::min(JobThreads(), MostThreads);
  if (threads <= 1 || root.size() < FewFaces || !CoresToSpare(threads)) {
    pass(nullptr);
    return;
  }
  GrowthAhead ahead;
  ahead.Ground = ground;
  ahead.Flags = MergeFlags(root.size());
  for (size_t f = 0; f < root.size(); ++f) {
    if (root[f] == NoRoot) {
      ahead.Flags[f].store(MergedByPass, std::memory_order_relaxed);
    }
  }
  ahead.Foreseen = MergeFlags(root.size());
  ahead.Runs = static_cast<uint32_t>((root.size() + ARun - 1) / ARun);
  RunJobs(threads, [&](size_t job) {
    if (job != 0) {
      Work(ahead);
      return;
    }
    struct Done {
      GrowthAhead& Ahead;
      ~Done() { Ahead.PassDone = true; }
    } done{ahead};
    pass(&ahead);
  });
}

MergeFlags* FlagsOf(GrowthAhead* ahead) {
  return ahead != nullptr ? &ahead->Flags : nullptr;
}

const uint32_t* LoneGrowthOf(GrowthAhead* ahead, uint32_t face) {
  if (ahead == nullptr) {
    return nullptr;
  }
  const uint32_t run = face / ARun;
  const uint32_t at = face % ARun;
  if (run != ahead->Current) {
    ahead->Current = run;
    ahead->Known = 0;
    ahead->PassRun.store(run, std::memory_order_release);
  }
  const Slot& slot = ahead->Held[run % Slots];
  if (at >= ahead->Known) {
    const uint64_t state = slot.State.load(std::memory_order_acquire);
    if ((state >> 32) != uint64_t{run + 1}) {
      return nullptr;
    }
    ahead->Known = static_cast<uint32_t>(state & 0xFFFFFFFFu) >> 1;
    if (at >= ahead->Known) {
      return nullptr;
    }
  }
  const uint32_t start = slot.Start[at];
  return start == NoGrowth ? nullptr : slot.Growths.data() + start;
}

#endif
