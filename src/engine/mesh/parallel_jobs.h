// Independent jobs run side by side on the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

// Runs job(0) to job(count - 1), each once, on as many threads as the process has cores (or the
// machine, up to 8), at most 16 (never more than there are jobs; on one core, in order on the
// calling thread). Each job must write only its own results, so that they are the same however the
// jobs fall to the threads. An exception from a job is thrown again here once every thread has
// stopped: the first job's, by number, of those that threw.
void RunJobs(size_t count, const std::function<void(size_t)>& job);

// Runs job(0) to job(count - 1) each on a thread of its own at once, job(0) on the calling
// thread, for work whose parts wait on one another: as many threads as count, whatever the cores.
// A job whose thread cannot be had runs on the calling thread after job(0). Exceptions as RunJobs.
void RunSideBySide(size_t count, const std::function<void(size_t)>& job);

// Whether this many threads run on cores of their own: a process may be held to fewer cores than
// the machine has, or share them with others, and work that waits on a thread sharing a core
// waits long. Spins that many threads for a moment (a millisecond) to tell.
bool CoresToSpare(size_t threads);

// The threads the machine runs this process's at once: the cores it may run on (1 where it has no
// threads).
size_t MachineThreads();

// The threads RunJobs runs many jobs on: for work that costs more the more it is divided.
size_t JobThreads();

// Runs job(begin, end) over [0, count) in runs of aRun (the last one shorter), side by side as
// RunJobs runs them: one run, on the calling thread, for a count of aRun or fewer.
void RunInRuns(size_t count, size_t aRun, const std::function<void(size_t, size_t)>& job);
