/*
 * Starts a program as a child process with its output sent to two files in a fresh temporary
 * folder, then waits for it by polling against a deadline. The second step reaps the child, reads
 * the files and deletes them with their folder, so it can be used once for each started program.
 */
#include "support/bounded_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/scenario.h"

namespace {

// An ignored signal and the signal mask both survive exec, so the child has to reset them itself.
void ResetSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ::signal(signal, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

StartedProgram StartInFolder(const std::vector<std::string>& args, const std::string& dir,
                             const std::vector<std::pair<std::string, std::string>>& env) {
  StartedProgram started;
  const std::string outputs = MakeTempDir();
  started.OutPath = outputs + "/stdout";
  started.ErrPath = outputs + "/stderr";
  // Empties the stdio buffers so that the child does not inherit a copy of pending output.
  std::fflush(nullptr);
  started.Pid = fork();
  if (started.Pid == 0) {
    ResetSignals();
    for (const auto& [name, value] : env) {
      setenv(name.c_str(), value.c_str(), 1);
    }
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(started.OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(started.ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 means the setup failed, 127 below that exec did. The chdir comes before execv, so a
    // relative args[0] is looked up in dir.
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) {
      _exit(126);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return started;
}

FinishedProgram FinishWithin(const StartedProgram& started, int seconds) {
  FinishedProgram finished;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs.
  while (waitpid(started.Pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      finished.TimedOut = true;
      kill(started.Pid, SIGKILL);
      // Waits without WNOHANG to reap the killed child; status then normally gives SIGKILL as its
      // signal.
      waitpid(started.Pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) {
    finished.Status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    finished.Signal = WTERMSIG(status);
  }
  finished.Out = ReadFileBytes(started.OutPath);
  finished.Err = ReadFileBytes(started.ErrPath);
  std::remove(started.OutPath.c_str());
  std::remove(started.ErrPath.c_str());
  // rmdir removes only an empty folder, so both files go first.
  rmdir(started.OutPath.substr(0, started.OutPath.rfind('/')).c_str());
  return finished;
}
