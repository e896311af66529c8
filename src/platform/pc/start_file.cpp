/*
 * Keeps one process-wide name; a later SetStartFile shows through references already returned.
 */
#include "platform/pc/start_file.h"

namespace {

std::string TheStartFile;

}  // namespace

const std::string& StartFile() {
  return TheStartFile;
}

void SetStartFile(const std::string& name) {
  TheStartFile = name;
}
