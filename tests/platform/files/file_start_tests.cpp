// Reading the start of a file: as many bytes as the limit allows, however far the file goes on,
// with a buffer that grows with the file rather than with the limit.
#include <gtest/gtest.h>

#include "platform/files/read_file_start.h"
#include "support/scenario.h"

namespace {

TEST(FileStart, ReadsUpToTheLimitAcrossGrowingReads) {
  const std::string dir = MakeTempDir();
  std::string text(200000, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char>(i * 7 % 127);
  }
  WriteFileBytes(dir + "/big.obj", text);
  const struct {
    size_t Limit;
    size_t Expected;
  } cases[] = {{0, 0},           {6002, 6002},     {65536, 65536},
               {150001, 150001}, {200000, 200000}, {size_t{16} << 20, 200000}};
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    std::string reason;
    ASSERT_TRUE(ReadFileStart(dir + "/big.obj", c.Limit, bytes, reason)) << reason;
    ASSERT_EQ(bytes.size(), c.Expected) << c.Limit;
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), text.begin())) << c.Limit;
    EXPECT_LE(bytes.capacity(), 2 * c.Expected + (64 << 10)) << c.Limit;
  }
}

}  // namespace
