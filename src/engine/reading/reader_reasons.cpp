/*
 * Words the refusals that readers share, and lets a failure of the stream replace a reader's own
 * reason, which otherwise stays as it was.
 */
#include "engine/reading/reader_reasons.h"

std::string AtLine(unsigned long line) {
  return "line " + std::to_string(line) + ": ";
}

std::string FewPointsText(size_t points) {
  return (points == 0
              ? std::string("a face without points")
              : "a face of only " + std::to_string(points) + (points == 1 ? " point" : " points")) +
         "; a face has at least 3.";
}

bool RefuseWithStream(const StreamBuffer& in, std::string& reason) {
  if (!in.Failure.empty()) {
    reason = in.Failure;
  }
  return false;
}
