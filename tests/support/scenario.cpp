#include "support/scenario.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/files.h"
#include "support/temp_folder.h"

Picture RunResult::Shot(const std::string& name) const {
  Picture picture;
  EXPECT_TRUE(ReadPicture(Path(name + ".png"), picture))
      << "no shot " << name << "; stderr: " << Err;
  return picture;
}

pid_t StartProgram(std::vector<std::string> args, const std::string& dir, const std::string& out,
                   const std::string& err) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) {
      _exit(126);
    }
    int in = open("/dev/null", O_RDONLY);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    std::vector<char*> argv;
    for (std::string& a : args) {
      argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

RunResult RunProgram(const std::vector<std::string>& args, const std::string& dir) {
  RunResult result;
  result.Dir = dir;
  const std::string out = dir + "/.stdout";
  const std::string err = dir + "/.stderr";
  const pid_t pid = StartProgram(args, dir, out, err);
  int status = 0;
  waitpid(pid, &status, 0);
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = ReadFileBytes(out);
  result.Err = ReadFileBytes(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return result;
}

RunResult RunScenario(const Scenario& scenario) {
  const std::string dir = scenario.Dir.empty() ? MakeTempDir() : scenario.Dir;
  for (const auto& file : scenario.Files) {
    WriteFileBytes(dir + "/" + file.first, file.second);
  }
  const std::string keys = dir + "/.keys";
  WriteFileBytes(keys, scenario.Keys);
  std::vector<std::string> args = {TESSALOOM_EXE, "--headless", "--keys", keys, "--shots", dir};
  args.insert(args.end(), scenario.ExtraArgs.begin(), scenario.ExtraArgs.end());
  RunResult result = RunProgram(args, dir);
  std::remove(keys.c_str());
  return result;
}
