/*
 * Runs a program in a child process and collects how it ended and what it wrote. Starting and
 * finishing are separate steps, so a test can act on the program while it runs; every start needs
 * its finish, which reaps the child and removes the output files. Output goes to files in a
 * directory made for each start, not through pipes, so a program that writes a lot never blocks
 * waiting for a reader. A scenario adds input files and a key script, then runs the program
 * headless.
 */
#include "support/scenario.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

extern char** environ;

namespace {

// The parent's environment with env laid over it, built before the fork: the child may only
// make calls that are safe between fork and exec.
std::vector<std::string> EnvironmentWith(const Environment& env) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // The name is the text before the first '=', so a value may contain '=' itself. A variable
    // that env also sets is dropped here and added below, which leaves one entry for it.
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& added : env) {
      replaced = replaced || added.first == name;
    }
    if (!replaced) {
      entries.push_back(text);
    }
  }
  for (const auto& [name, value] : env) {
    entries.push_back(name + "=" + value);
  }
  return entries;
}

// The pointers lead into the strings themselves, so texts must outlive them and stay unchanged.
// The null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: the dispositions and mask a program gets from a shell, then the program.
[[noreturn]] void BecomeProgram(char* const* argv, char* const* envp, const std::string& dir,
                                const std::string& out, const std::string& err) {
  // An ignored signal stays ignored across exec, and so does a blocked one stay blocked; without
  // these resets the program could miss a signal that a test sends.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ::signal(signal, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const int in = open("/dev/null", O_RDONLY);
  const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The output files are opened before chdir, so relative paths still count from the parent's
  // directory. Status 126 means the setup failed, 127 that exec did.
  if (in < 0 || o < 0 || e < 0 || chdir(dir.c_str()) != 0) {
    // _exit skips the exit handlers and stdio buffers copied from the parent, which belong to the
    // test process.
    _exit(126);
  }
  dup2(in, 0);
  dup2(o, 1);
  dup2(e, 2);
  execvpe(argv[0], argv, envp);
  _exit(127);
}

// Waits for the child to end, up to limit and then killing it; false when it cannot be waited
// for, which says nothing of how it ended.
bool AwaitEnd(pid_t pid, std::chrono::milliseconds limit, int& status, bool& timedOut) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // WNOHANG gives 0 while the child still runs, so the loop can look at the clock between
    // checks.
    const pid_t waited = waitpid(pid, &status, WNOHANG);
    if (waited == pid) {
      return true;
    }
    if (waited < 0 && errno != EINTR) {
      return false;
    }
    // Tested only when the child is still running, so one that has just ended is not reported as
    // timed out.
    if (waited == 0 && std::chrono::steady_clock::now() >= deadline) {
      timedOut = true;
      kill(pid, SIGKILL);
      pid_t killed = 0;
      // After SIGKILL the wait may block; it reaps the child and fills in status, and is repeated
      // if a signal interrupts it.
      while ((killed = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
      }
      return killed == pid;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

Picture RunResult::Shot(const std::string& name) const {
  Picture picture;
  // A missing shot fails the test but does not stop it; the picture returned is then not usable.
  EXPECT_TRUE(ReadPicture(Path(name + ".png"), picture))
      << "no shot " << name << "; stderr: " << Err;
  return picture;
}

StartedProgram StartProgram(const std::vector<std::string>& args, const std::string& dir,
                            const Environment& env) {
  StartedProgram started;
  started.Dir = dir;
  const std::string outputs = MakeTempDir();
  started.OutPath = outputs + "/stdout";
  started.ErrPath = outputs + "/stderr";
  std::vector<std::string> argTexts = args;
  // The texts and pointer lists are built before the fork and live until this function returns, so
  // the child can use its copies without allocating.
  std::vector<std::string> envTexts = EnvironmentWith(env);
  const std::vector<char*> argv = Pointers(argTexts);
  const std::vector<char*> envp = Pointers(envTexts);
  // Writes out pending output first, so the child does not inherit a copy of it in its buffers.
  std::fflush(nullptr);
  started.Pid = fork();
  if (started.Pid == 0) {
    BecomeProgram(argv.data(), envp.data(), dir, started.OutPath, started.ErrPath);
  }
  EXPECT_GT(started.Pid, 0) << "cannot start " << args[0];
  return started;
}

RunResult FinishProgram(const StartedProgram& started, std::chrono::milliseconds limit) {
  RunResult result;
  result.Dir = started.Dir;
  int status = 0;
  // The check on Pid matters after a failed fork: -1 would make waitpid accept any child and kill
  // reach every process it may signal.
  if (started.Pid > 0 && AwaitEnd(started.Pid, limit, status, result.TimedOut)) {
    if (WIFEXITED(status)) {
      result.Status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      result.Signal = WTERMSIG(status);
    }
  }
  result.Out = ReadFileBytes(started.OutPath);
  result.Err = ReadFileBytes(started.ErrPath);
  std::remove(started.OutPath.c_str());
  std::remove(started.ErrPath.c_str());
  // The outputs' directory is the path up to the last slash; rmdir removes it only once both files
  // are gone.
  rmdir(started.OutPath.substr(0, started.OutPath.rfind('/')).c_str());
  return result;
}

RunResult RunProgram(const std::vector<std::string>& args, const std::string& dir,
                     const Environment& env, std::chrono::milliseconds limit) {
  return FinishProgram(StartProgram(args, dir, env), limit);
}

// The directory stays after the run, because the shots and any files the program wrote are read
// from it. Only the key script is removed.
RunResult RunScenario(const Scenario& scenario) {
  const std::string dir = scenario.Dir.empty() ? MakeTempDir() : scenario.Dir;
  for (const auto& file : scenario.Files) {
    WriteFileBytes(dir + "/" + file.first, file.second);
  }
  const std::string keys = dir + "/.keys";
  WriteFileBytes(keys, scenario.Keys);
  std::vector<std::string> args = {TESSALOOM_EXE, "--headless", "--keys", keys, "--shots", dir};
  // The extra arguments go last, after the fixed ones.
  args.insert(args.end(), scenario.ExtraArgs.begin(), scenario.ExtraArgs.end());
  RunResult result = RunProgram(args, dir);
  std::remove(keys.c_str());
  return result;
}
