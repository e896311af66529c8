// The model library's answer from its child: what the child's writer gives comes back whole
// into the sink, and an answer cut short or malformed is refused for that.
#include "engine/reading/library_reply.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps what the reader hands over, call by call, so that a test can compare it with what was
// written. AddFace is the one call that can refuse.
struct Recorded final : public LibraryMeshSink {
  bool AddPoints(const float* xyz, size_t count, std::string&) override {
    // One entry per call, so the size of Meshes also tells whether a mesh sent in several records
    // arrived as a single call.
    Meshes.emplace_back(xyz, xyz + 3 * count);
    return true;
  }
  bool AddFace(const uint32_t* corners, size_t count, std::string& reason) override {
    // The face is stored before the bound is checked, so the refused face is counted too: with
    // MostFaces at 1, the second call leaves two faces and returns false.
    Faces.emplace_back(corners, corners + count);
    reason = "too many faces.";
    return Faces.size() <= MostFaces;
  }
  void AddOpenedFile(const std::string& name) override { Files.push_back(name); }
  void AddWords(const std::string& words) override { Words += words; }
  // A negative axis a is kept as -1 - a, so that axis 0 has a negative form of its own: -1, where
  // a plain minus would give 0 again.
  void SetUpAxis(int axis, bool negative) override { Up = negative ? -1 - axis : axis; }

  size_t MostFaces = 1000;
  std::vector<std::vector<float>> Meshes;
  std::vector<std::vector<uint32_t>> Faces;
  std::vector<std::string> Files;
  std::string Words;
  int Up = 1;
};

// Runs `give` on a writer whose output is appended to a string, which stands in for the pipe from
// the child. The output call returns true each time, so no write fails here.
std::string Written(const std::function<void(LibraryReplyWriter&)>& give) {
  std::string bytes;
  LibraryReplyWriter writer([&bytes](const void* data, size_t size) {
    bytes.append(static_cast<const char*>(data), size);
    return true;
  });
  give(writer);
  return bytes;
}

bool ReadBack(const std::string& bytes, Recorded& sink, LibraryReply& reply, std::string& why) {
  ByteStream stream = MemoryStream(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return ReadLibraryReply(stream, sink, reply, why);
}

TEST(LibraryReply, ComesBackAsTheChildGaveIt) {
  // A mesh larger than one record holds, then a small one with its faces.
  std::vector<float> large(3 * 100000);
  // Each value is its own index, exact in a float up to 299999, so a piece lost, repeated or out
  // of order shows in the comparison.
  for (size_t k = 0; k < large.size(); ++k) {
    large[k] = static_cast<float>(k);
  }
  const std::string bytes = Written([&large](LibraryReplyWriter& writer) {
    std::string reason;
    writer.AddOpenedFile("/models/box.gltf");
    writer.AddOpenedFile("/models/box0.bin");
    writer.AddPoints(large.data(), 100000, reason);
    const float small[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    writer.AddPoints(small, 3, reason);
    const uint32_t face[3] = {0, 1, 2};
    writer.AddFace(face, 3, reason);
    writer.AddWords("a note\n");
    writer.SetUpAxis(2, true);
    writer.Finish(true, "glTF2 Importer", "");
  });
  Recorded sink;
  LibraryReply reply;
  std::string why;
  ASSERT_TRUE(ReadBack(bytes, sink, reply, why)) << why;
  EXPECT_TRUE(reply.Finished && reply.Read);
  EXPECT_EQ(reply.Format, "glTF2 Importer");
  ASSERT_EQ(sink.Meshes.size(), 2u);
  EXPECT_EQ(sink.Meshes[0], large);
  EXPECT_EQ(sink.Meshes[1].size(), 9u);
  EXPECT_EQ(sink.Faces, (std::vector<std::vector<uint32_t>>{{0, 1, 2}}));
  EXPECT_EQ(sink.Files, (std::vector<std::string>{"/models/box.gltf", "/models/box0.bin"}));
  EXPECT_EQ(sink.Words, "a note\n");
  // Axis 2, negative: -1 - 2.
  EXPECT_EQ(sink.Up, -3);
}

// A refusal is still a whole answer: the reading succeeds and Finished is set, while Read is false
// and Reason says why.
TEST(LibraryReply, ARefusalComesBackWithItsReason) {
  const std::string bytes = Written([](LibraryReplyWriter& writer) {
    writer.Finish(false, "", "it names ../x.bin, which is outside its own folder.");
  });
  Recorded sink;
  LibraryReply reply;
  std::string why;
  ASSERT_TRUE(ReadBack(bytes, sink, reply, why)) << why;
  EXPECT_TRUE(reply.Finished);
  EXPECT_FALSE(reply.Read);
  EXPECT_EQ(reply.Reason, "it names ../x.bin, which is outside its own folder.");
}

TEST(LibraryReply, AnAnswerCutShortOrMalformedIsRefused) {
  const float xyz[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const uint32_t face[3] = {0, 1, 2};
  const std::string whole = Written([&](LibraryReplyWriter& writer) {
    std::string reason;
    writer.AddPoints(xyz, 3, reason);
    writer.AddFace(face, 3, reason);
    writer.Finish(true, "x", "");
  });
  // The mesh's record (5 bytes of head, 4 of point count) and the coordinates' record (5 of head,
  // 36 for nine floats): 50 bytes, with the face's record next. The copy is changed in the table
  // below to announce 4 points where 3 follow.
  std::string points = whole.substr(0, 5 + 4 + 5 + 36);
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Reason;
  } cases[] = {
      {"nothing", "", "broke off"},
      {"no end", whole.substr(0, whole.size() - 6), "broke off"},
      {"half a head", whole.substr(0, 3), "broke off"},
      {"half a record", whole.substr(0, 20), "broke off"},
      {"unknown tag", "Z" + whole.substr(1), "malformed"},
      {"too long", std::string("F\xff\xff\xff\x7f", 5), "malformed"},
      {"points missing", points.replace(5, 4, std::string("\x04\0\0\0", 4)) + whole.substr(50),
       "points missing"},
      {"points without a mesh", whole.substr(9), "malformed"},
      {"a face of half a number", std::string("F\x02\0\0\0\x01\x02", 7), "malformed"},
  };
  // The explicit lengths in the table keep the zero bytes inside the literals. A fresh sink and
  // reply for each case keep one answer's leftovers out of the next.
  for (const auto& c : cases) {
    Recorded sink;
    LibraryReply reply;
    std::string why;
    EXPECT_FALSE(ReadBack(c.Bytes, sink, reply, why)) << c.Name;
    EXPECT_FALSE(reply.Finished) << c.Name;
    EXPECT_NE(why.find(c.Reason), std::string::npos) << c.Name << ": " << why;
  }
}

TEST(LibraryReply, TheSinkStopsTheReading) {
  const std::string bytes = Written([](LibraryReplyWriter& writer) {
    std::string reason;
    const float xyz[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const uint32_t face[3] = {0, 1, 2};
    writer.AddPoints(xyz, 3, reason);
    writer.AddFace(face, 3, reason);
    writer.AddFace(face, 3, reason);
    writer.Finish(true, "x", "");
  });
  Recorded sink;
  // The first face is taken and the second refused, which must end the reading before the finish
  // record and pass on the sink's own reason unchanged.
  sink.MostFaces = 1;
  LibraryReply reply;
  std::string why;
  EXPECT_FALSE(ReadBack(bytes, sink, reply, why));
  EXPECT_EQ(why, "too many faces.");
  EXPECT_EQ(sink.Faces.size(), 2u);
}

}  // namespace
