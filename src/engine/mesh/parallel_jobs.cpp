#include "engine/mesh/parallel_jobs.h"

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

#else

#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Each thread keeps the memory its allocations were given for the next ones, and the jobs run
// here gain little from more threads than this.
constexpr unsigned MostThreads = 8;

}  // namespace

size_t JobThreads() {
  return std::min(std::max(1u, std::thread::hardware_concurrency()), MostThreads);
}

void RunJobs(size_t count, const std::function<void(size_t)>& job) {
  const size_t threads = std::min(count, JobThreads());
  if (threads <= 1) {
    for (size_t i = 0; i < count; ++i) {
      job(i);
    }
    return;
  }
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

#endif

void RunInRuns(size_t count, size_t aRun, const std::function<void(size_t, size_t)>& job) {
  RunJobs((count + aRun - 1) / aRun,
          [count, aRun, &job](size_t run) { job(run * aRun, std::min(count, (run + 1) * aRun)); });
}
