#include "engine/mesh/row_pass.h"

#ifdef TESSALOOM_ONE_THREAD

// Built for one thread (the web page): the rows could only be grown one after another.
bool FirstPassInRows(const MergeGround&, const FaceRows&, size_t, std::vector<uint32_t>&, LoopPool&,
                     bool&, uint32_t) {
  return false;
}

#else

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <thread>

#include "engine/mesh/merged_polygons.h"
#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/row_growth.h"

namespace {

// A row tells the thread after it how far it has grown every so many faces, not each: the
// other thread's core takes the line it is told on away as often as it looks.
constexpr uint32_t Told = 4;

// The rows a thread grows together (GrowBlock).
constexpr uint32_t RowsTogether = 4;

// A row's count of faces grown, on a cache line of its own: the row after it reads it as often
// as it is written.
struct alignas(64) Progress {
  std::atomic<uint32_t> Done{0};
};

struct Pass {
  RowsShared Shared;
  const FaceRows* Rows = nullptr;
  uint32_t Lag = RowLag;
  std::unique_ptr<Progress[]> Grown;  // of each row
  std::atomic<uint32_t> NextRow{0};
  std::atomic<bool> Merged{false};
};

// A thread's part in the pass.
struct Thread {
  Pass* P = nullptr;
  RowGrower Growth;
};

// A moment's rest in a spin, that leaves the core and the line looked at to others meanwhile.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Waits until the row has grown this many of its faces, or all, or the pass is to end. A row
// mostly waits less than the system takes to hand its core round, and so spins a while first.
void WaitFor(const Pass& p, uint32_t row, uint32_t faces) {
  const uint32_t length = p.Rows->Starts[row + 1] - p.Rows->Starts[row];
  const uint32_t wanted = std::min(faces, length);
  for (uint32_t spins = 0; p.Grown[row].Done.load(std::memory_order_acquire) < wanted &&
                           !p.Shared.OutOfOrder.load(std::memory_order_relaxed);
       ++spins) {
    if (spins >= 4096) {
      std::this_thread::yield();
    } else {
      Pause();
    }
  }
}

// Grows the row's faces [from, to), each once the row before it has grown Lag faces further,
// waited for when that row is another thread's, and tells how far when the next row is: false
// when the pass is to end.
bool GrowFaces(Thread& t, uint32_t row, uint32_t from, uint32_t to, bool wait, bool tell) {
  Pass& p = *t.P;
  const uint32_t begin = p.Rows->Starts[row];
  t.Growth.Mark = row + 1;
  for (uint32_t at = from; at < to; ++at) {
    if (wait) {
      WaitFor(p, row - 1, at + p.Lag);
    }
    if (p.Shared.OutOfOrder.load(std::memory_order_relaxed)) {
      return false;
    }
    const uint32_t f = begin + at;
    if (LoadShared(p.Shared.Root[f]) != NoRoot && !GrowFaceInRow(t.Growth, f)) {
      return false;
    }
    if (tell && ((at + 1) % Told == 0 || at + 1 == to)) {
      p.Grown[row].Done.store(at + 1, std::memory_order_release);
    }
  }
  return true;
}

// Grows the rows [first, last) together, Lag faces of each at a time, each row a step behind
// the one before it: a row that grows quickly then does not wait on a slow one before it on
// another thread, as rows do that merge often and seldom by turns.
void GrowBlock(Thread& t, uint32_t first, uint32_t last) {
  const FaceRows& rows = *t.P->Rows;
  for (uint32_t step = 0;; ++step) {
    bool any = false;
    for (uint32_t i = 0; i < last - first && i <= step; ++i) {
      const uint32_t row = first + i;
      const uint32_t length = rows.Starts[row + 1] - rows.Starts[row];
      const uint32_t from = (step - i) * t.P->Lag;
      if (from >= length) {
        continue;
      }
      any = true;
      if (!GrowFaces(t, row, from, std::min(from + t.P->Lag, length), i == 0 && row > 0,
                     row + 1 == last)) {
        return;
      }
    }
    if (!any) {
      return;
    }
  }
}

// Every face that takes part its own root again, and no boundary held.
void Undo(std::vector<uint32_t>& root, LoopPool& loops) {
  for (uint32_t f = 0; f < root.size(); ++f) {
    root[f] = root[f] == NoRoot ? NoRoot : f;
  }
  std::fill(loops.Start.begin(), loops.Start.end(), NoLoop);
  std::fill(loops.Size.begin(), loops.Size.end(), uint8_t{0});
  loops.Corners.clear();
  loops.Used = 0;
}

}  // namespace

bool FirstPassInRows(const MergeGround& ground, const FaceRows& rows, size_t threads,
                     std::vector<uint32_t>& root, LoopPool& loops, bool& merged, uint32_t lag) {
  const size_t count = RowCount(rows);
  if (count == 0 || count > MostRows || !loops.Corners.empty() || lag == 0) {
    return false;
  }
  Pass p;
  p.Shared.Ground = ground;
  p.Shared.Root = root.data();
  p.Shared.Loops = &loops;
  p.Rows = &rows;
  p.Lag = lag;
  try {
    p.Shared.Marks = std::make_unique<std::atomic<uint32_t>[]>(root.size());
    p.Grown = std::make_unique<Progress[]>(count);
    loops.Corners.resize(loops.Corners.capacity());  // its pages are taken as they are written
  } catch (const std::bad_alloc&) {
    return false;
  }
  RunSideBySide(threads, [&p, count](size_t) {
    Thread t;
    t.P = &p;
    t.Growth.S = &p.Shared;
    try {
      for (uint32_t row = p.NextRow.fetch_add(RowsTogether);
           row < count && !p.Shared.OutOfOrder.load(); row = p.NextRow.fetch_add(RowsTogether)) {
        GrowBlock(t, row, std::min<uint32_t>(row + RowsTogether, static_cast<uint32_t>(count)));
      }
    } catch (const std::bad_alloc&) {
      p.Shared.OutOfOrder.store(true);
    }
    if (t.Growth.Merged) {
      p.Merged.store(true);
    }
  });
  if (p.Shared.OutOfOrder.load()) {
    Undo(root, loops);
    return false;
  }
  loops.Corners.resize(std::min(p.Shared.NextRoom.load(), loops.Corners.size()));
  loops.Used = 0;
  for (uint32_t f = 0; f < root.size(); ++f) {
    loops.Used += loops.Start[f] == NoLoop ? 0 : 2 + loops.Size[f];
  }
  merged = p.Merged.load();
  return true;
}

#endif
