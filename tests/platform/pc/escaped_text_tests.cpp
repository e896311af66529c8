#include "platform/pc/escaped_text.h"

#include <gtest/gtest.h>

#include "platform/pc/utf8.h"

namespace {

TEST(EscapedText, ControlCharactersAndStrayBytesAreEscapedLettersKept) {
  const std::pair<std::string, std::string> cases[] = {
      {"cube.3do", "cube.3do"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
      {"back\\slash", "back\\\\slash"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},                     // the C1 control CSI, as UTF-8
      {"\xff\xc0\xbc", "\\xff\\xc0\\xbc"},  // not UTF-8 (an overlong '<')
      {"Куб.3do", "Куб.3do"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(EscapeControls(text), shown);
  }
}

TEST(Utf8, OnlyShortestFormsOfUnicodeScalarValuesDecode) {
  const std::pair<std::string, bool> cases[] = {
      {"<", true},
      {"\xc0\xbc", false},          // '<' in two bytes
      {"\xc1\xbf", false},          // 0x7F in two bytes
      {"\xc2\x80", true},           // U+0080
      {"\xe0\x9f\xbf", false},      // U+07FF in three bytes
      {"\xe0\xa0\x80", true},       // U+0800
      {"\xed\x9f\xbf", true},       // U+D7FF
      {"\xed\xa0\x80", false},      // U+D800, a surrogate
      {"\xed\xbf\xbf", false},      // U+DFFF
      {"\xee\x80\x80", true},       // U+E000
      {"\xf0\x8f\xbf\xbf", false},  // U+FFFF in four bytes
      {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\xf8\x88\x80\x80\x80", false},
      {"\xe2\x82", false},  // cut short
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(IsUtf8(text), valid) << EscapeControls(text);
  }
}

}  // namespace
