#include "engine/mesh/parallel_jobs.h"

#include "platform/pc/processor_cores.h"

#include <algorithm>

#ifdef TESSALOOM_ONE_THREAD

// Built for one thread (the web page): the jobs in order, without the threads' machinery, which
// would take a third again of the program's size there.
void RunJobs(size_t count, const std::function<void(size_t)>& job) {
  for (size_t i = 0; i < count; ++i) {
    job(i);
  }
}

size_t JobThreads() {
  return 1;
}

size_t MachineThreads() {
  return 1;
}

void RunSideBySide(size_t count, const std::function<void(size_t)>& job) {
  RunJobs(count, job);
}

bool CoresToSpare(size_t) {
  return false;
}

#else

#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Each thread keeps the memory its allocations were given for the next ones (--reduce's tries
// take 16 MB more at 16 than at 8), and the jobs run here gain little from more threads than
// this.
constexpr unsigned MostThreads = 16;

}  // namespace

size_t MachineThreads() {
  return CoresAllowed();
}

size_t JobThreads() {
  // As many as the cores the process may run on, but the 8 it always had where the machine has
  // them: a process held to fewer cores reads and merges no slower with those.
  const size_t machine = std::max(1u, std::thread::hardware_concurrency());
  return std::min({machine, std::max(MachineThreads(), size_t{8}), size_t{MostThreads}});
}

namespace {

// Runs each of the jobs [0, count) on threads of its own when it can be had, the first on this
// thread, the others from next on as threads finish; the first exception of the jobs, by number,
// thrown again once every thread has stopped.
void RunOnThreads(size_t threads, size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  std::vector<std::exception_ptr> failures(count);
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) {
      helpers.emplace_back(work);
    }
  } catch (const std::system_error&) {
    // No more threads to be had: those there are, and this one, do the jobs.
  }
  work();
  for (std::thread& helper : helpers) {
    helper.join();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
}

}  // namespace

void RunSideBySide(size_t count, const std::function<void(size_t)>& job) {
  RunOnThreads(count, count, job);
}

// Once all have begun, each thread spins until a moment after; the processor time they took
// together, against what they would on cores of their own, tells. (Where the clock gives no
// processor time it tells too little, and where the threads do not all begin soon, nothing.)
bool CoresToSpare(size_t threads) {
  using Clock = std::chrono::steady_clock;
  constexpr auto moment = std::chrono::microseconds(1000);
  const Clock::time_point start = Clock::now();
  std::atomic<size_t> begun{0};
  std::atomic<Clock::rep> end{0};
  const std::clock_t before = std::clock();
  RunSideBySide(threads, [&](size_t) {
    if (++begun == threads) {
      end = (Clock::now() + moment).time_since_epoch().count();
    }
    while (end.load() == 0 && Clock::now() - start < 20 * moment) {
      std::this_thread::yield();
    }
    // Yielding as they spin, threads that share a core see the moment pass soon after it does.
    while (Clock::now().time_since_epoch().count() < end.load()) {
      std::this_thread::yield();
    }
  });
  const double used = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  return end.load() != 0 &&
         used > 0.75 * static_cast<double>(threads) * std::chrono::duration<double>(moment).count();
}

void RunJobs(size_t count, const std::function<void(size_t)>& job) {
  const size_t threads = std::min(count, JobThreads());
  if (threads <= 1) {
    for (size_t i = 0; i < count; ++i) {
      job(i);
    }
    return;
  }
  RunOnThreads(threads, count, job);
}

#endif

void RunInRuns(size_t count, size_t aRun, const std::function<void(size_t, size_t)>& job) {
  RunJobs((count + aRun - 1) / aRun,
          [count, aRun, &job](size_t run) { job(run * aRun, std::min(count, (run + 1) * aRun)); });
}
