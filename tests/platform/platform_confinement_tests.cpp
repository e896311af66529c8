// Only the platform's own two files may know SDL and libpng: everything else stays portable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Source files under src/ that include a header matching the pattern, relative to the top.
std::vector<std::string> Includers(const std::regex& header) {
  const fs::path top = TESSALOOM_SOURCE_DIR;
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(top / "src")) {
    if (!entry.is_regular_file()) {
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (std::regex_search(line, match, include) && std::regex_search(match[1].str(), header)) {
        found.push_back(fs::relative(entry.path(), top).generic_string());
        break;
      }
    }
  }
  return found;
}

TEST(PlatformConfinement, SdlOnlyInTheWindowDisplayPngOnlyInThePngWriter) {
  struct Case {
    const char* Library;
    std::regex Header;
    const char* OnlyFile;
  } cases[] = {
      {"SDL", std::regex("SDL", std::regex::icase), "src/platform/window_display.cpp"},
      {"libpng", std::regex(R"(^(lib)?png\.h$|^pngconf\.h$)"), "src/platform/png_writer.cpp"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Includers(c.Header), std::vector<std::string>{c.OnlyFile}) << c.Library;
  }
}

}  // namespace
