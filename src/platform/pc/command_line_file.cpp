/*
 * Keeps one process-wide name, empty until SetStartFile replaces it.
 */
#include "platform/pc/command_line_file.h"

namespace {

std::string TheStartFile;

}  // namespace

const std::string& StartFile() {
  return TheStartFile;
}

void SetStartFile(const std::string& name) {
  TheStartFile = name;
}
