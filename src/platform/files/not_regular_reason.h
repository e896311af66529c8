// The words for what a name is when it is not an ordinary file, for the file layer's reasons.
#pragma once

#include <sys/types.h>

#include <string>

// "A FIFO, not a regular file.", "A folder, not a regular file.", ... by the stat mode.
std::string NotRegularFileReason(mode_t mode);
