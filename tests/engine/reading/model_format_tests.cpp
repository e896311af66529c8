// The table of formats: each known by its content whatever its name, the first row that takes a
// start deciding, and what none of them takes left to the model library.
#include <gtest/gtest.h>

#include "engine/reading/model_format.h"
#include "support/model_fixtures.h"

namespace {

const ModelFormat* Recognized(const std::string& bytes, long long size) {
  return RecognizeModelFormat(reinterpret_cast<const uint8_t*>(bytes.data()),
                              std::min(bytes.size(), SniffedBytes), size);
}

const ModelFormat* Recognized(const std::string& bytes) {
  return Recognized(bytes, static_cast<long long>(bytes.size()));
}

TEST(ModelFormatTable, EachFormatIsKnownByItsContent) {
  const struct {
    std::string Bytes;
    const char* Format;  // nullptr: the model library's to try
    const char* Extension;
  } cases[] = {
      {CubeObj(), "OBJ", ".obj"},
      {CubeTextStl(), "text STL", ".stl"},
      {CubeBinaryStl("cube"), "binary STL", ".stl"},
      // Told by its length although its header begins as a text STL does, as long as it is not
      // all text.
      {CubeBinaryStl("solid but binary"), "binary STL", ".stl"},
      {CubePly(PlyKind::Text), "PLY", ".ply"},
      {CubePly(PlyKind::BigEndian), "PLY", ".ply"},
      {CubeOff("COFF", ""), "OFF", ".off"},
      {CubeOff("", ""), "OFF", ".off"},  // the counts first
      {"appearance {\n  +texturing\n}\n" + CubeOff("OFF", ""), "OFF", ".off"},
      {"# only a comment\n\nUMESH\n", "OFF", ".off"},  // refused by its reader, by name
      {TriangleGltf(), nullptr, ""},
      {"root:x:0:0:root:/root:/bin/bash\n", nullptr, ""},
      {std::string("\x01\x02\x03\xff", 4) + std::string(200, '\x07'), nullptr, ""},
      {"", nullptr, ""},
  };
  for (const auto& c : cases) {
    const ModelFormat* format = Recognized(c.Bytes);
    SCOPED_TRACE(c.Bytes.substr(0, 40));
    if (c.Format == nullptr) {
      EXPECT_EQ(format, nullptr) << format->Name;
      continue;
    }
    ASSERT_NE(format, nullptr);
    EXPECT_STREQ(format->Name, c.Format);
    EXPECT_NE(std::string(format->Extensions).find(c.Extension), std::string::npos);
  }
}

// Only the first bytes are looked at: a line cut off by their end does not count unless it is
// the file's last, and a binary STL is known only when the file's length is.
TEST(ModelFormatTable, TheStartAloneDecides) {
  const std::string counts = "3 1";
  EXPECT_STREQ(Recognized(counts)->Name, "OFF");
  EXPECT_EQ(Recognized(counts, 1000), nullptr);
  const std::string binary = CubeBinaryStl("cube");
  EXPECT_EQ(Recognized(binary, -1), nullptr);
  EXPECT_EQ(Recognized(binary, static_cast<long long>(binary.size()) + 1), nullptr);
}

}  // namespace
