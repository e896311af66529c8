#include "support/scenario.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string MakeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tessaloom-test-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder";
    return ".";
  }
  return name.data();
}

bool ReadShot(const std::string& path, Shot& shot) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    return false;
  }
  image.format = PNG_FORMAT_RGB_COLORMAP;
  shot.Width = static_cast<int>(image.width);
  shot.Height = static_cast<int>(image.height);
  shot.Indexes.assign(PNG_IMAGE_SIZE(image), 0);
  std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
  if (png_image_finish_read(&image, nullptr, shot.Indexes.data(), 0, colormap.data()) == 0) {
    return false;
  }
  shot.Palette.clear();
  for (size_t i = 0; i + 2 < colormap.size(); i += 3) {
    shot.Palette.push_back(
        static_cast<uint32_t>(colormap[i] << 16 | colormap[i + 1] << 8 | colormap[i + 2]));
  }
  return true;
}

Shot RunResult::LoadShot(const std::string& name) const {
  Shot shot;
  EXPECT_TRUE(ReadShot(Path(name + ".png"), shot)) << "no shot " << name << "; stderr: " << Err;
  if (shot.Indexes.empty()) {
    shot.Width = 1;
    shot.Height = 1;
    shot.Indexes.assign(1, 0);
    shot.Palette.assign(1, 0);
  }
  return shot;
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

RunResult RunScenario(const Scenario& scenario) {
  RunResult result;
  result.Dir = scenario.Dir.empty() ? MakeTempDir() : scenario.Dir;
  for (const auto& file : scenario.Files) {
    WriteFileBytes(result.Path(file.first), file.second);
  }
  const std::string keys = result.Dir + "/.keys";
  const std::string out = result.Dir + "/.stdout";
  const std::string err = result.Dir + "/.stderr";
  WriteFileBytes(keys, scenario.Keys);
  std::vector<std::string> args = {TESSALOOM_EXE, "--headless", "--keys",
                                   keys,          "--shots",    result.Dir};
  args.insert(args.end(), scenario.ExtraArgs.begin(), scenario.ExtraArgs.end());
  const pid_t pid = StartProgram(args, result.Dir, out, err);
  int status = 0;
  waitpid(pid, &status, 0);
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = ReadFileBytes(out);
  result.Err = ReadFileBytes(err);
  std::remove(keys.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  return result;
}
