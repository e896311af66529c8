/*
 * Turns the file-type bits of a stat mode into the sentence a refusal gives the user; a mode that
 * fits no test is called "Something".
 */
#include "platform/files/not_regular_reason.h"

#include <sys/stat.h>

std::string NotRegularFileReason(mode_t mode) {
  const char* kind = "Something";
  if (S_ISDIR(mode)) {
    kind = "A folder";
  } else if (S_ISFIFO(mode)) {
    kind = "A FIFO";
  } else if (S_ISCHR(mode)) {
    kind = "A character device";
  } else if (S_ISBLK(mode)) {
    kind = "A block device";
  } else if (S_ISSOCK(mode)) {
    kind = "A socket";
  } else if (S_ISLNK(mode)) {
    kind = "A symbolic link";
  }
  return std::string(kind) + ", not a regular file.";
}
