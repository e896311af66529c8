/*
 * Re-encodes each line from single-byte codes to UTF-8 and writes it to the chosen stream with a
 * newline.
 */
#include "platform/pc/console.h"

#include <cstdio>

#include "platform/pc/cp866.h"

namespace {

// The system's texts are code page 866; a terminal of today speaks UTF-8.
std::string ToUtf8(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Codes below 0x80 bypass the table, which would turn control codes such as tab into symbols.
    const char32_t u = (c < 0x80) ? c : Cp866ToUnicode(c);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      // Two bytes: code 0x86 is U+0416, which becomes D0 96.
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

void WriteLine(std::FILE* stream, const std::string& line) {
  const std::string text = ToUtf8(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stream);
  // Flushing each line keeps output and error lines in call order when both reach one terminal.
  std::fflush(stream);
}

}  // namespace

void ConsoleWriteLine(const std::string& line) {
  WriteLine(stdout, line);
}

void ConsoleWriteErrorLine(const std::string& line) {
  WriteLine(stderr, line);
}

void ClearTextScreen() {}
