#include "platform/child/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The memory the child holds, as the system counts its resident pages; 0 when not known.
size_t ResidentBytes(int pid) {
  char name[64];
  std::snprintf(name, sizeof name, "/proc/%d/statm", pid);
  std::FILE* file = std::fopen(name, "r");
  if (file == nullptr) {
    return 0;
  }
  unsigned long size = 0;
  unsigned long resident = 0;
  const bool read = std::fscanf(file, "%lu %lu", &size, &resident) == 2;
  std::fclose(file);
  return read ? resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

void Limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit value{soft, hard};
  setrlimit(resource, &value);
}

bool WriteWhole(int fd, const void* bytes, size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = write(fd, at, size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    at += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// What the child writes to a standard output or error that is a regular file would stop it
// (it may write no file): such a one goes nowhere; a terminal or a pipe stays.
void QuietFileOutputs() {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat facts {};
    if (fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
      const int nowhere = open("/dev/null", O_WRONLY);
      if (nowhere >= 0) {
        dup2(nowhere, fd);
        close(nowhere);
      }
    }
  }
}

[[noreturn]] void RunChild(const ChildLimits& limits,
                           const std::function<int(const ChildWrite&)>& work, int reply) {
  signal(SIGPIPE, SIG_IGN);
  QuietFileOutputs();
  Limit(RLIMIT_CORE, 0, 0);
  Limit(RLIMIT_FSIZE, 0, 0);
#if !defined(__SANITIZE_ADDRESS__)
  // The address sanitizer reserves terabytes of shadow up front: no address limit fits it.
  Limit(RLIMIT_AS, limits.MemoryBytes, limits.MemoryBytes);
#endif
  const rlim_t seconds = static_cast<rlim_t>(limits.Seconds);
  Limit(RLIMIT_CPU, seconds, seconds + 1);
  const ChildWrite give = [reply](const void* bytes, size_t size) {
    return WriteWhole(reply, bytes, size);
  };
  const int status = work(give);
  close(reply);
  // No exit handlers and no flushing: the parent's buffers, copied here, are the parent's.
  _exit(status);
}

}  // namespace

bool StartChild(const ChildLimits& limits, const std::function<int(const ChildWrite&)>& work,
                ChildProcess& child, std::string& reason) {
  int ends[2];
  if (pipe(ends) != 0) {
    reason = std::string("no pipe for the child (") + std::strerror(errno) + ").";
    return false;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    reason = std::string("no child process (") + std::strerror(errno) + ").";
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    RunChild(limits, work, ends[1]);
  }
  close(ends[1]);
  child.Pid = pid;
  child.Reply = ends[0];
  child.Deadline = NowMs() + static_cast<long long>(limits.Seconds) * 1000;
  child.TimedOut = false;
  child.Ended = false;
  child.OverMemory = false;
  child.MemoryBytes = limits.MemoryBytes;
  child.Seconds = limits.Seconds;
  return true;
}

bool ReadFromChild(ChildProcess& child, uint8_t* into, size_t size, size_t& count,
                   std::string& reason) {
  count = 0;
  for (;;) {
    const long long left = child.Deadline - NowMs();
    if (left <= 0) {
      child.TimedOut = true;
      kill(child.Pid, SIGKILL);
      reason = "took longer than " + std::to_string(child.Seconds) + " seconds.";
      return false;
    }
    // Looked at now and then as well as limited: the address limit does not hold every build.
    if (ResidentBytes(child.Pid) > child.MemoryBytes) {
      child.OverMemory = true;
      kill(child.Pid, SIGKILL);
      reason = "took more memory than its limit.";
      return false;
    }
    pollfd wait{child.Reply, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(std::min(left, 100LL)));
    if (ready < 0 && errno != EINTR) {
      reason = std::string("cannot wait for the child (") + std::strerror(errno) + ").";
      return false;
    }
    if (ready <= 0) {
      continue;
    }
    const ssize_t got = read(child.Reply, into, size);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      reason = std::string("cannot read from the child (") + std::strerror(errno) + ").";
      return false;
    }
    count = static_cast<size_t>(got);
    child.Ended = count == 0;
    return true;
  }
}

ChildEnd FinishChild(ChildProcess& child) {
  ChildEnd end;
  if (child.Pid < 0) {
    return end;
  }
  close(child.Reply);
  child.Reply = -1;
  // A child whose answer is whole is given the rest of its time to end; one given up on, none.
  int status = 0;
  pid_t done = waitpid(child.Pid, &status, WNOHANG);
  while (done == 0 && child.Ended && NowMs() < child.Deadline) {
    usleep(2000);
    done = waitpid(child.Pid, &status, WNOHANG);
  }
  if (done == 0) {
    child.TimedOut = child.TimedOut || child.Ended;
    kill(child.Pid, SIGKILL);
    while (waitpid(child.Pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  child.Pid = -1;
  if (child.OverMemory) {
    end.Reason = "needed more than " + std::to_string(child.MemoryBytes >> 20) + " MiB of memory";
  } else if (child.TimedOut) {
    end.Reason = "took longer than " + std::to_string(child.Seconds) + " seconds";
  } else if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    end.Reason =
        signal == SIGXCPU ? "took longer than " + std::to_string(child.Seconds) + " seconds"
        : signal == SIGXFSZ
            ? std::string("tried to write a file")
            : "was stopped by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    end.Reason = "ended with status " + std::to_string(WEXITSTATUS(status));
  } else {
    end.Clean = true;
  }
  return end;
}
