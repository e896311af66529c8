/*
 * Polls a folder until a save's temporary file has reached a wanted size, which lets a test act on
 * a save that the stall setting is holding half way.
 */
#include "support/stalled_save.h"

#include <chrono>
#include <filesystem>
#include <thread>

const Environment SaveStalled = {{"TESSALOOM_SAVE_STALL_MS", "60000"}};

std::string AwaitTemporaryFile(const std::string& dir, uintmax_t bytes) {
  // The 2000 tries, 10 ms apart, make up the limit of about 20 seconds.
  for (int tries = 0; tries < 2000; ++tries) {
    for (const std::string& name : NamesIn(dir)) {
      std::error_code error;
      if (name.rfind(".tessaloom-save-", 0) == 0 &&
          std::filesystem::file_size(dir + "/" + name, error) >= bytes) {
        return name;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}
