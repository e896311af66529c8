// Work in a child process: what it writes comes back, and however badly it ends (a crash, a
// hang, memory without end, a file written) the parent goes on and is told how it ended.
#include "platform/child/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/files.h"
#include "support/temp_folder.h"

namespace {

// The address sanitizer reports a crash itself and ends the process with status 1.
#if defined(__SANITIZE_ADDRESS__)
constexpr char CrashEnd[] = "ended with status 1";
#else
constexpr char CrashEnd[] = "was stopped by signal 11";
#endif

// What one child run left behind: Bytes holds whatever arrived before reading stopped, Read
// whether the last read succeeded, Why the text of a failed start or read, and End how the process
// finished.
struct Outcome {
  std::string Bytes;
  bool Read = false;
  std::string Why;
  ChildEnd End;
};

// The int that work returns becomes the child's exit status. A failed start is reported with
// ADD_FAILURE, since gtest's fatal macros cannot be used in a function that returns a value; the
// caller then gets an Outcome with Read still false.
Outcome RunInChild(const std::function<int(const ChildWrite&)>& work, int seconds = 5) {
  ChildLimits limits;
  limits.MemoryBytes = size_t{256} << 20;
  limits.Seconds = seconds;
  ChildProcess child;
  Outcome outcome;
  if (!StartChild(limits, work, child, outcome.Why)) {
    ADD_FAILURE() << outcome.Why;
    return outcome;
  }
  uint8_t piece[4096];
  size_t count = 0;
  // Read is set on each pass, so it tells the two ways out apart: true with a count of 0 is the
  // end of the output, false is a failed read. FinishChild follows in both cases, once the output
  // has been drained.
  while ((outcome.Read = ReadFromChild(child, piece, sizeof piece, count, outcome.Why)) &&
         count > 0) {
    outcome.Bytes.append(reinterpret_cast<const char*>(piece), count);
  }
  outcome.End = FinishChild(child);
  return outcome;
}

TEST(ChildProcess, GivesBackWhatTheChildWroteAndEndsCleanly) {
  const Outcome outcome = RunInChild([](const ChildWrite& write) {
    const std::string large(1 << 20, 'x');  // more than a pipe holds at once
    return write("faces ", 6) && write(large.data(), large.size()) ? 0 : 1;
  });
  EXPECT_TRUE(outcome.Read) << outcome.Why;
  EXPECT_EQ(outcome.Bytes, "faces " + std::string(1 << 20, 'x'));
  EXPECT_TRUE(outcome.End.Clean) << outcome.End.Reason;
}

TEST(ChildProcess, HowABadEndIsTold) {
  const struct {
    const char* Name;
    std::function<int(const ChildWrite&)> Work;
    const char* Reason;
  } cases[] = {
      {"crash", [](const ChildWrite&) { return raise(SIGSEGV); }, CrashEnd},
      {"abort", [](const ChildWrite&) -> int { std::abort(); }, "was stopped by signal 6"},
      {"status", [](const ChildWrite&) { return 3; }, "ended with status 3"},
      {"hang",
       [](const ChildWrite& write) {
         // The byte sent first shows that output before the hang does not save the child from the
         // time limit. Sleeping in pause uses no processor time, while the next case uses it
         // constantly; both must end alike.
         write("a", 1);
         for (;;) {
           pause();
         }
         return 0;
       },
       "took longer than 1 seconds"},
      {"spin",
       [](const ChildWrite&) {
         // The volatile counter keeps the loop from being optimized away.
         for (volatile unsigned long n = 0;; n = n + 1) {
         }
         return 0;
       },
       "took longer than 1 seconds"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunInChild(c.Work, 1);
    EXPECT_FALSE(outcome.End.Clean) << c.Name;
    EXPECT_NE(outcome.End.Reason.find(c.Reason), std::string::npos)
        << c.Name << ": " << outcome.End.Reason;
  }
}

TEST(ChildProcess, MemoryWithoutEndIsStopped) {
  const Outcome outcome = RunInChild([](const ChildWrite&) {
    std::vector<char*> held;
    for (int k = 0; k < 64; ++k) {  // 1 GiB, four times the limit
      char* block = static_cast<char*>(std::malloc(size_t{16} << 20));
      if (block == nullptr) {
        return 9;
      }
      // Writing to the block makes its pages really occupied; malloc alone may only reserve
      // addresses. At 16 MiB each, 16 blocks already make up the 256 MiB limit.
      std::memset(block, 1, size_t{16} << 20);
      held.push_back(block);
    }
    return 0;
  });
  EXPECT_FALSE(outcome.End.Clean);
  const std::string& why = outcome.End.Reason;
  // Either malloc returns null and the work ends with 9, or the child is stopped for its memory
  // use.
  EXPECT_TRUE(why == "ended with status 9" || why == "needed more than 256 MiB of memory") << why;
}

TEST(ChildProcess, WritesNoFile) {
  const std::string dir = MakeTempDir();
  const std::string name = dir + "/written";
  const Outcome outcome = RunInChild([&name](const ChildWrite&) {
    std::FILE* file = std::fopen(name.c_str(), "w");
    if (file == nullptr) {
      return 2;
    }
    std::fputs("bytes", file);
    std::fclose(file);
    return 0;
  });
  // The whole reason is compared, so a child that merely saw fopen fail and returned 2 would not
  // pass.
  EXPECT_EQ(outcome.End.Reason, "tried to write a file");
  EXPECT_EQ(ReadFileBytes(name), "");
}

}  // namespace
