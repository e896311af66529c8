// Only the platform's own two files may know SDL and libpng: everything else stays portable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The header an #include line names; empty for any other line.
std::string IncludedHeader(const std::string& line) {
  // For "  # include <png.h>" the # is at 2, the word at 4 and the brackets at 12 and 18, which
  // leaves the five characters of png.h.
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') {
    return "";
  }
  at = line.find_first_not_of(" \t", at + 1);
  // compare stops at the end of the string, so a shorter directive such as #if is merely unequal.
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
    return "";
  }
  const size_t open = line.find_first_of("<\"", at + 7);
  // Without the test for npos, open + 1 would wrap to 0 and the search would start over at the
  // front of the line.
  const size_t close = open == std::string::npos ? open : line.find_first_of(">\"", open + 1);
  return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

bool NamesSdl(const std::string& header) {
  std::string upper = header;
  // toupper is undefined for negative values, hence the unsigned char.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper.find("SDL") != std::string::npos;
}

bool NamesLibpng(const std::string& header) {
  // Only the last part of the path counts: libpng16/png.h is caught, platform/png/png_writer.h is
  // not.
  const std::string name = fs::path(header).filename().string();
  return name == "png.h" || name == "pngconf.h";
}

// Source files under src/ that include a header the test picks, relative to the top.
std::vector<std::string> Includers(bool (*picks)(const std::string&)) {
  const fs::path top = TESSALOOM_SOURCE_DIR;
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(top / "src")) {
    if (!entry.is_regular_file()) {
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      const std::string header = IncludedHeader(line);
      if (!header.empty() && picks(header)) {
        found.push_back(fs::relative(entry.path(), top).generic_string());
        // One match is enough; going on would list a file once for each matching header.
        break;
      }
    }
  }
  return found;
}

TEST(PlatformConfinement, SdlOnlyInTheWindowDisplayPngOnlyInThePngWriter) {
  struct Case {
    const char* Library;
    bool (*Picks)(const std::string&);
    const char* OnlyFile;
  } cases[] = {{"SDL", NamesSdl, "src/platform/window_display.cpp"},
               {"libpng", NamesLibpng, "src/platform/png_writer.cpp"}};
  for (const Case& c : cases) {
    // The whole list must equal the one file, so an extra includer fails and so does an empty
    // list.
    EXPECT_EQ(Includers(c.Picks), std::vector<std::string>{c.OnlyFile}) << c.Library;
  }
}

}  // namespace
