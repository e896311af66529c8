/*
 * Runs a scenario or program directly in the test process, or, when that process is the
 * super-user's, in a forked child that first drops to user and group 65534. The child writes its
 * result into a pipe and exits; the parent reads the pipe to its end, reaps the child and takes
 * the fields off in the order they were sent.
 */
#include "support/unprivileged.h"
#include "support/temp_folder.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr uid_t Nobody = 65534;

bool WriteAllTo(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Returns only at end of file or on an error, so the caller must close its own copy of the pipe's
// write end first.
std::string ReadAllFrom(int fd) {
  std::string text;
  char chunk[4096];
  ssize_t n = 0;
  while ((n = read(fd, chunk, sizeof chunk)) > 0) {
    text.append(chunk, static_cast<size_t>(n));
  }
  return text;
}

// The run's status and output travel back through the pipe as three length-prefixed fields.
void SendResult(int fd, const RunResult& run) {
  const std::string status = std::to_string(run.Status);
  for (const std::string* field : {&status, &run.Out, &run.Err}) {
    const std::string length = std::to_string(field->size()) + "\n";
    if (!WriteAllTo(fd, length) || !WriteAllTo(fd, *field)) {
      _exit(1);
    }
  }
}

// Takes one field off the front: "1\n02\nhi0\n" yields "0" and leaves "2\nhi0\n". Since lengths
// are counted, a field may itself hold newlines.
bool TakeField(std::string& text, std::string& field) {
  const size_t newline = text.find('\n');
  if (newline == std::string::npos) {
    return false;
  }
  const size_t length = std::strtoul(text.substr(0, newline).c_str(), nullptr, 10);
  field = text.substr(newline + 1, length);
  text.erase(0, newline + 1 + length);
  return true;
}

}  // namespace

std::string MakeSharedTempDir() {
  const std::string dir = MakeTempDir();
  chmod(dir.c_str(), 0777);
  return dir;
}

namespace {

// The run, as "nobody" when the tests run as the super-user; its result comes back from the
// child it runs in.
RunResult RunAsNobody(const std::function<RunResult()>& run, const std::string& dir) {
  if (geteuid() != 0) {
    return run();
  }
  int channel[2];
  if (pipe(channel) != 0) {
    return RunResult{};
  }
  // Output still buffered here would be copied into the child, and could appear twice if the run
  // flushes it.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    // The user goes last: once it is dropped, the process may no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
      _exit(1);
    }
    SendResult(channel[1], run());
    _exit(0);
  }
  close(channel[1]);
  // Drained before waitpid, because a child blocked on a full pipe would never exit.
  std::string text = ReadAllFrom(channel[0]);
  close(channel[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  RunResult result;
  result.Dir = dir;
  std::string status;
  if (WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0 && TakeField(text, status) &&
      TakeField(text, result.Out) && TakeField(text, result.Err)) {
    result.Status = std::atoi(status.c_str());
  }
  return result;
}

}  // namespace

RunResult RunScenarioUnprivileged(const Scenario& scenario) {
  return RunAsNobody([&scenario] { return RunScenario(scenario); }, scenario.Dir);
}

RunResult RunProgramUnprivileged(const std::vector<std::string>& args, const std::string& dir) {
  return RunAsNobody([&] { return RunProgram(args, dir); }, dir);
}

void GiveToUnprivileged(const std::string& path) {
  if (geteuid() == 0 && chown(path.c_str(), Nobody, Nobody) != 0) {
    std::perror(path.c_str());
  }
}
