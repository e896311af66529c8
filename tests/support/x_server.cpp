/*
 * Starts Xvfb as a child process, learns its display number through a pipe and decodes its screen
 * from the frame file it keeps. The constructor returns once the number has arrived or the wait
 * has failed, and the destructor stops the server before removing the folder that holds the frame
 * file.
 */
#include "support/x_server.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/scenario.h"

namespace {

constexpr int StartTimeoutMs = 10000;

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended into the
  // higher bits.
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Reads the display number Xvfb writes once it accepts clients.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  // The limit applies to the wait for each byte, not to the number as a whole.
  while (poll(&waiting, 1, StartTimeoutMs) > 0) {
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') {
      break;
    }
    number += c;
  }
  // An empty string stands for a server that did not come up, and Running() tests for it; a number
  // such as 99 becomes ":99".
  return number.empty() ? "" : ":" + number;
}

}  // namespace

bool XServer::Installed() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

XServer::XServer() {
  frameDir_ = MakeTempDir();
  int ready[2];
  if (pipe(ready) != 0) {
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    // The write end stays open across the exec, and Xvfb is told its descriptor number.
    const std::string fd = std::to_string(ready[1]);
    // -fbdir keeps the screen in a file in the XWD format, readable while the server runs.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", "-fbdir", frameDir_.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, a server that exits early ends the read at once instead of
  // using up the time limit.
  close(ready[1]);
  if (pid_ > 0) {
    display_ = ReadDisplayNumber(ready[0]);
  }
  close(ready[0]);
}

XServer::~XServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  // With an error code given, remove_all reports a failure there instead of throwing from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(frameDir_, ignored);
}

bool XServer::ReadScreen(Picture& screen) const {
  const std::string file = ReadFileBytes(frameDir_ + "/Xvfb_screen0");
  // The 25 header words of 4 bytes take 100 bytes; a shorter file cannot be decoded.
  if (file.size() < 100) {
    return false;
  }
  // The XWD header: 25 big-endian words, then the window name, then the colour map.
  const uint32_t headerSize = BigEndian32(file, 0);
  // Word n of the header lies at byte 4 * n, so this is word 7.
  const uint32_t byteOrder = BigEndian32(file, 28);
  const uint32_t bitsPerPixel = BigEndian32(file, 44);
  const uint32_t bytesPerLine = BigEndian32(file, 48);
  const uint32_t colours = BigEndian32(file, 76);
  screen = Picture{};
  screen.Width = static_cast<int>(BigEndian32(file, 16));
  screen.Height = static_cast<int>(BigEndian32(file, 20));
  // The header size already includes the window name, and each colour map entry takes 12 bytes: a
  // header of 160 bytes with 256 colours puts the pixels at 3232.
  const size_t start = headerSize + colours * 12;
  if (bitsPerPixel != 32 || file.size() < start + size_t{bytesPerLine} * screen.Height) {
    return false;
  }
  screen.Colours.assign(static_cast<size_t>(screen.Width) * screen.Height, 0);
  for (int y = 0; y < screen.Height; ++y) {
    for (int x = 0; x < screen.Width; ++x) {
      // Rows are bytesPerLine apart, which may be more than the width times 4.
      const size_t at = start + size_t{bytesPerLine} * y + size_t{4} * x;
      const uint32_t msb = BigEndian32(file, at);
      // Byte order 0 means least significant byte first: bytes 33 22 11 00 are read as 0x33221100
      // and swapped to 0x00112233.
      const uint32_t value = byteOrder == 0 ? __builtin_bswap32(msb) : msb;
      // The mask drops the unused top byte and keeps the 24 bits of colour.
      screen.Colours[static_cast<size_t>(y * screen.Width + x)] = value & 0xFFFFFF;
    }
  }
  return true;
}
