/*
 * Puts a child process between the tool and the model library's reading. ReadScenesInChild keeps
 * the module's function and puts ReadSceneInChild in its place. That starts a child, in which
 * ReadInChild runs the kept function and writes what it gives as a reply. The parent pulls the
 * reply from the child as a stream, replays it into the caller's sink, and then settles success or
 * a reason from the reply, the sink and the child's end, in that order.
 */
#include "engine/outside/child/library_child.h"

#include <cstdlib>
#include <new>

#include "engine/reading/library_reply.h"
#include "platform/child/child_process.h"

namespace {

using ReadSceneFunction = decltype(OutsideLibraries::ReadScene);

// Null until ReadScenesInChild sets it; ReadInChild calls it without a check, so that must come
// first.
ReadSceneFunction& ModuleReading() {
  static ReadSceneFunction reading = nullptr;
  return reading;
}

// In the child: the writer an allocation that fails for want of memory ends with.
LibraryReplyWriter*& ChildWriter() {
  static LibraryReplyWriter* writer = nullptr;
  return writer;
}

const std::string& OutOfMemoryReason() {
  static const std::string reason = "the model library needed more than " +
                                    std::to_string(LibraryMemoryBytes >> 20) +
                                    " MiB of memory reading it.";
  return reason;
}

// The library holds every allocation it made, and may not be able to unwind without more: the
// child ends here, having said why.
void OutOfMemory() {
  // The finished reply carries the refusal, so the parent reports this reason and not how the
  // child ended. _Exit runs no destructors or exit handlers.
  ChildWriter()->Finish(false, std::string(), OutOfMemoryReason());
  std::_Exit(0);
}

int ReadInChild(const char* path, const ChildWrite& write) {
  LibraryReplyWriter writer(write);
  // A new-handler takes no arguments, so the writer reaches it through this pointer, set before
  // the handler is installed.
  ChildWriter() = &writer;
  std::set_new_handler(OutOfMemory);
  std::string format;
  std::string reason;
  bool read = false;
  try {
    read = ModuleReading()(path, writer, format, reason);
  } catch (const std::exception& error) {
    reason = std::string("the model library could not read it: ") + error.what() + ".";
  }
  writer.Finish(read, format, reason);
  // Zero even for a refusal: whether the model was read is told by the reply, not by the exit
  // code.
  return 0;
}

// The tool's sink, told what the library said and whether the sink itself stopped the reading.
class KeptWords final : public LibraryMeshSink {
 public:
  explicit KeptWords(LibraryMeshSink& sink) : Sink(sink) {}
  bool AddPoints(const float* xyz, size_t count, std::string& reason) override {
    // Remembered so that ReadSceneInChild can tell a stop by the tool's own sink, whose reason is
    // to be shown, from a reply that broke off.
    Stopped = !Sink.AddPoints(xyz, count, reason);
    return !Stopped;
  }
  bool AddFace(const uint32_t* corners, size_t count, std::string& reason) override {
    Stopped = !Sink.AddFace(corners, count, reason);
    return !Stopped;
  }
  void AddOpenedFile(const std::string& name) override { Sink.AddOpenedFile(name); }
  void AddWords(const std::string& words) override {
    Words += words;
    Sink.AddWords(words);
  }
  void SetUpAxis(int axis, bool negative) override { Sink.SetUpAxis(axis, negative); }

  LibraryMeshSink& Sink;
  bool Stopped = false;
  std::string Words;
};

// "ai_assert failure in X(591): ..." as a clause: the last line written, without its break.
std::string LastWords(const std::string& words) {
  // For "a\nb failed\n", end is 9 and the break before it is at 1, so the 8 characters from 2 are
  // taken: "b failed".
  size_t end = words.find_last_not_of("\r\n \t");
  if (end == std::string::npos) {
    return "";
  }
  const size_t start = words.find_last_of('\n', end);
  return words.substr(start == std::string::npos ? 0 : start + 1,
                      end + 1 - (start == std::string::npos ? 0 : start + 1));
}

bool ReadSceneInChild(const char* path, LibraryMeshSink& sink, std::string& format,
                      std::string& reason) {
  ChildLimits limits;
  limits.MemoryBytes = LibraryMemoryBytes;
  limits.Seconds = LibrarySeconds;
  ChildProcess child;
  const auto work = [path](const ChildWrite& write) { return ReadInChild(path, write); };
  if (!StartChild(limits, work, child, reason)) {
    reason = "the model library could not be started: " + reason;
    return false;
  }
  ByteStream stream;
  stream.Pull = [&child](uint8_t* into, size_t size, size_t& count, std::string& why) {
    return ReadFromChild(child, into, size, count, why);
  };
  KeptWords kept(sink);
  LibraryReply reply;
  std::string why;
  const bool taken = ReadLibraryReply(stream, kept, reply, why);
  const ChildEnd end = FinishChild(child);
  if (taken && reply.Read) {
    format = reply.Format;
    return true;
  }
  // A finished reply gives the child's own reason; otherwise the sink stopped the reading, and why
  // holds what it said.
  if (reply.Finished || kept.Stopped) {
    reason = reply.Finished ? reply.Reason : why;
    return false;
  }
  const std::string said = LastWords(kept.Words);
  // No finished reply and no stop by the sink. After a clean end the reason is in why, cut of its
  // last character because the sentence goes on after it; otherwise it is in how the child ended.
  reason = "the model library " + (end.Clean ? why.substr(0, why.size() - 1) : end.Reason) +
           " reading it" + (said.empty() ? "" : " (" + said + ")") + ".";
  return false;
}

}  // namespace

void ReadScenesInChild(OutsideLibraries& libraries) {
  // The second test lets this be called twice: without it ReadSceneInChild would be kept as the
  // module's reading, and each child would start another.
  if (libraries.ReadScene != nullptr && libraries.ReadScene != ReadSceneInChild) {
    ModuleReading() = libraries.ReadScene;
    libraries.ReadScene = ReadSceneInChild;
  }
}
