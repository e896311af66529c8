#include "3dotool/file_guard.h"

#include <algorithm>

#include "engine/reading/model_format.h"
#include "model/object_codec.h"
#include "platform/files/regular_file_read.h"

namespace {

// Enough of a file to tell its kind; a model larger than this is judged by its start.
constexpr size_t SniffLimit = size_t{1} << 20;
constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr char ExportHeading[] = "# exported by 3dotool";

const char* KindName(OutputKind kind) {
  switch (kind) {
    case OutputKind::ObjectFile:
      return "an object file";
    case OutputKind::Picture:
      return "a PNG picture";
    case OutputKind::Model:
      return "a model";
  }
  return "";
}

// One of the formats the tool reads itself, known by its content as import knows it, or one of
// our own exports. What only the model library might read is not told apart from other files.
bool LooksLikeModel(const std::string& bytes, uint64_t size) {
  if (bytes.rfind(ExportHeading, 0) == 0) {
    return true;
  }
  return RecognizeModelFormat(reinterpret_cast<const uint8_t*>(bytes.data()),
                              std::min(bytes.size(), SniffedBytes),
                              static_cast<long long>(size)) != nullptr;
}

// The kind of the regular file's bytes, or false when it is none of them.
bool KindOf(const std::string& bytes, uint64_t size, OutputKind& kind) {
  if (bytes.rfind(std::string(PngSignature, 8), 0) == 0) {
    kind = OutputKind::Picture;
  } else if (size == static_cast<uint64_t>(ObjectFileSize)) {
    kind = OutputKind::ObjectFile;
  } else if (LooksLikeModel(bytes, size)) {
    kind = OutputKind::Model;
  } else {
    return false;
  }
  return true;
}

// Why out, a regular file of facts, stays; empty when it may be replaced.
std::string WhyKept(const std::string& command, const std::string& out, const FileFacts& facts,
                    OutputKind wanted) {
  if (facts.Size == 0) {
    return "";  // an empty file holds nothing to lose
  }
  std::string bytes;
  std::string reason;
  if (!ReadRegularFile(out, SniffLimit, bytes, reason)) {
    // What cannot be read cannot be told from a user's own file of another kind.
    if (!reason.empty() && reason.back() == '.') {
      reason.pop_back();
    }
    return "cannot be read (" + reason + "), so what it holds is not known; " + command +
           " replaces it only when given " + ForceOption + ".";
  }
  OutputKind kind = wanted;
  std::string other;
  if (!KindOf(bytes, facts.Size, kind)) {
    other = "a file of another kind (" + std::to_string(facts.Size) + " bytes)";
  } else if (kind != wanted) {
    other = KindName(kind);
  } else {
    return "";
  }
  return "is " + other + ", not " + KindName(wanted) + "; " + command + " replaces only " +
         KindName(wanted) + " unless given " + ForceOption + ".";
}

}  // namespace

bool OutputAllowed(const std::string& command, const std::string& out,
                   const std::vector<std::string>& inputs, OutputKind kind, bool force,
                   std::string& reason) {
  const FileFacts facts = LookUpFile(out);
  if (!facts.Exists) {
    return true;
  }
  for (const std::string& in : inputs) {
    if (SameFile(facts, LookUpFile(in))) {
      reason = "is the input " + in + " itself; 3dotool never writes over its own input. " +
               "Nothing was written.";
      return false;
    }
  }
  if (!facts.Regular) {
    if (facts.IsLink) {
      return true;  // the link itself is replaced; what it leads to is never opened
    }
    reason = facts.NotRegular + " Nothing was written.";
    return false;
  }
  const std::string kept = force ? "" : WhyKept(command, out, facts, kind);
  if (!kept.empty()) {
    reason = kept + " Nothing was written.";
    return false;
  }
  return true;
}
