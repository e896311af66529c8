#include "engine/reading/reader_reasons.h"

std::string AtLine(unsigned long line) {
  return "line " + std::to_string(line) + ": ";
}

bool RefuseWithStream(const StreamBuffer& in, std::string& reason) {
  if (!in.Failure.empty()) {
    reason = in.Failure;
  }
  return false;
}
