// Large models are read side by side, an OBJ in pieces of its lines, a binary STL's triangles
// converted in batches: the mesh must be the one the reading in order makes, and a faulty file
// must be refused for its first fault in file order, wherever the pieces' edges fall (every
// 256 KiB of an OBJ, each read 64 KiB at a time) and whatever faults lie in later pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/reading/model_reader.h"

namespace {

// Points, then faces of them, some forms the quick readings do not take among them; over 4 MiB,
// so that the file is read in pieces.
std::string LargeObj() {
  std::string text = "# a grid\r\n";
  for (int i = 0; i < 150000; ++i) {
    text += "v " + std::to_string(i % 1000) + "." + std::to_string(i % 7) + " -" +
            std::to_string(i / 1000) + " " + (i % 97 == 0 ? "1e3" : "0.25") +
            (i % 501 == 0 ? "\r\n" : "\n");
  }
  for (int i = 0; i < 140000; ++i) {
    const int a = i + 1;
    text += i % 333 == 0 ? "f -1 -2/4 -3//5\n"
                         : "f " + std::to_string(a) + "/1 " + std::to_string(a + 1) + " " +
                               std::to_string(a + 1000) + (i % 10 == 0 ? " # c\n" : "\n");
  }
  return text;
}

struct Reading {
  bool Read = false;
  IndexedMesh Mesh;
  std::string Reason;
};

// The bytes read as 3dotool reads a file (side by side: a stream that can be read at any place
// and started over), or in order.
Reading ReadText(const std::string& text, bool pieces, const ReadLimits& limits = ReadLimits{}) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  ByteStream stream = MemoryStream(bytes, text.size());
  if (pieces) {
    stream.Restart = [&](std::string&) {
      stream.Pull = MemoryStream(bytes, text.size()).Pull;
      return true;
    };
  } else {
    stream.ReadAt = nullptr;
  }
  Reading reading;
  std::string format;
  reading.Read = ReadModel(stream, limits, reading.Mesh, format, reading.Reason);
  return reading;
}

void ExpectSameMesh(const IndexedMesh& mesh, const IndexedMesh& expected) {
  ASSERT_EQ(mesh.Points.size(), expected.Points.size());
  EXPECT_EQ(
      std::memcmp(mesh.Points.data(), expected.Points.data(), mesh.Points.size() * sizeof(Point3)),
      0);
  EXPECT_EQ(mesh.OverRange, expected.OverRange);
  EXPECT_EQ(mesh.Corners, expected.Corners);
  EXPECT_EQ(mesh.FaceEnds, expected.FaceEnds);
  EXPECT_EQ(mesh.FaceLines, expected.FaceLines);
}

// The text with the line that holds byte `at` (or the one `shift` lines from it) replaced.
std::string WithLine(std::string text, size_t at, int shift, const std::string& line) {
  size_t begin = text.rfind('\n', at - 1) + 1;
  for (; shift > 0; --shift) {
    begin = text.find('\n', begin) + 1;
  }
  for (; shift < 0; ++shift) {
    begin = text.rfind('\n', begin - 2) + 1;
  }
  const size_t end = text.find('\n', begin);
  return text.replace(begin, end - begin, line);
}

std::string WithoutLastBreak(std::string text) {
  text.pop_back();
  return text;
}

// With and without a break after the last line, and with a line across a piece's edge that
// leaves the next piece's first lines to it.
TEST(SideBySideObj, ALargeModelIsTheModelReadInOrder) {
  const std::string text = LargeObj();
  const size_t mib = size_t{1} << 20;
  for (const std::string& variant :
       {text, WithoutLastBreak(text),
        WithLine(text, mib - 1000, 0, "# " + std::string(mib - 100, 'c'))}) {
    const Reading inOrder = ReadText(variant, false);
    const Reading pieces = ReadText(variant, true);
    ASSERT_TRUE(inOrder.Read) << inOrder.Reason;
    ASSERT_TRUE(pieces.Read) << pieces.Reason;
    ExpectSameMesh(pieces.Mesh, inOrder.Mesh);
  }
}

TEST(SideBySideObj, TheFirstFaultInTheFileIsTold) {
  const std::string text = LargeObj();
  const size_t mib = size_t{1} << 20;
  const size_t last = text.size() - 1;
  const size_t faces = text.find("\nf ") + 1;
  const struct {
    const char* Name;
    std::string Text;
    const char* Told;
  } cases[] = {
      {"bad point at a piece's start", WithLine(text, mib, 0, "v 1 2 x"),
       "a point needs three numbers."},
      {"bad point ending a piece", WithLine(text, mib, -1, "v 1 2"),
       "a point needs three numbers."},
      {"bad point across a piece's second read", WithLine(text, mib + 65535, 0, "v 1 2 3e"),
       "a point needs three numbers."},
      {"face before its points", WithLine(text, 2 * mib, 1, "f 1 2 140000"), "does not exist"},
      {"point 0", WithLine(text, 4 * mib, 0, "f 1 0 2"), "is not a point number."},
      {"back before the first point", WithLine(text, faces, 0, "f -1 -2 -150001"),
       "does not exist"},
      {"bad face on the last line", WithLine(text, last, 0, "f 1 2 999999"), "does not exist"},
      {"bad face on the last line, no break", WithoutLastBreak(WithLine(text, last, 0, "f 1 2")),
       "a face of only 2 points"},
      {"two faults: the one in the earlier piece is told",
       WithLine(WithLine(text, 3 * mib, 0, "f 1 2 x"), mib / 2, 0, "v 1 2 3 4 5 6 7 8"),
       "a point needs three numbers."},
      {"a line longer than a piece", WithLine(text, 2 * mib, 0, "# " + std::string(mib + 10, 'c')),
       "is longer than 1 MiB"},
  };
  for (const auto& c : cases) {
    const Reading inOrder = ReadText(c.Text, false);
    const Reading pieces = ReadText(c.Text, true);
    EXPECT_FALSE(pieces.Read) << c.Name;
    EXPECT_EQ(pieces.Reason, inOrder.Reason) << c.Name;
    EXPECT_NE(pieces.Reason.find(c.Told), std::string::npos) << c.Name << ": " << pieces.Reason;
  }
}

// With a bound on the faces (an import that keeps them as they are), the pieces are checked up
// to the face past the bound, which is refused as the reading in order refuses it: not a fault
// after it, but any before it.
TEST(SideBySideObj, ABoundedReadingRefusesTheFacePastTheBound) {
  const std::string text = LargeObj();
  const size_t faces = text.find("\nf ") + 1;
  const size_t mib = size_t{1} << 20;
  const struct {
    const char* Name;
    std::string Text;
    size_t MostFaces;
    const char* Told;  // empty for a model read
  } cases[] = {
      {"past the bound in the first piece of faces", text, 30, "face 31 (line 150032)"},
      {"past the bound pieces later", text, 100000, "face 100001 "},
      {"a fault after the bound's face", WithLine(text, faces, 40, "f 1 2 x"), 30, "face 31 "},
      {"a fault in a later piece", WithLine(text, faces + mib, 0, "f 1 2 x"), 30, "face 31 "},
      {"a fault before the bound's face", WithLine(text, faces, 20, "f 1 0 2"), 30,
       "is not a point number."},
      {"a fault among the points", WithLine(text, mib, 0, "v 1 2 x"), 30,
       "a point needs three numbers."},
      {"within the bound", text, 140000, ""},
  };
  for (const auto& c : cases) {
    ReadLimits limits;
    limits.MostFaces = c.MostFaces;
    const Reading inOrder = ReadText(c.Text, false, limits);
    const Reading pieces = ReadText(c.Text, true, limits);
    EXPECT_EQ(pieces.Read, inOrder.Read) << c.Name;
    EXPECT_EQ(pieces.Reason, inOrder.Reason) << c.Name;
    if (*c.Told == '\0') {
      EXPECT_TRUE(pieces.Read) << c.Name << ": " << pieces.Reason;
      ExpectSameMesh(pieces.Mesh, inOrder.Mesh);
    } else {
      EXPECT_NE(pieces.Reason.find(c.Told), std::string::npos) << c.Name << ": " << pieces.Reason;
    }
  }
}

// A binary STL of this many triangles around a fan of repeated corners.
std::string BinaryStl(uint32_t count) {
  std::string bytes(84 + size_t{50} * count, '\0');
  std::memcpy(bytes.data() + 80, &count, 4);
  for (uint32_t t = 0; t < count; ++t) {
    const float corners[9] = {0,
                              0,
                              0,
                              static_cast<float>(t % 5000),
                              1,
                              static_cast<float>(t / 5000) * 0.5f,
                              static_cast<float>((t + 1) % 5000),
                              t % 7 == 0 ? 2e38f : 1,
                              2};
    std::memcpy(bytes.data() + 84 + size_t{50} * t + 12, corners, sizeof corners);
  }
  return bytes;
}

std::string WithNotANumber(std::string bytes, uint32_t triangle) {
  const float nan = std::nanf("");
  bytes.replace(84 + size_t{50} * triangle + 12 + 4 * 4, 4, reinterpret_cast<const char*>(&nan), 4);
  return bytes;
}

TEST(SideBySideStl, TheMeshAndTheFirstFaultAreThoseOfTheReadingInOrder) {
  const std::string stl = BinaryStl(300000);
  const Reading inOrder = ReadText(stl, false);
  const Reading sideBySide = ReadText(stl, true);
  ASSERT_TRUE(inOrder.Read) << inOrder.Reason;
  ASSERT_TRUE(sideBySide.Read) << sideBySide.Reason;
  ExpectSameMesh(sideBySide.Mesh, inOrder.Mesh);
  EXPECT_EQ(sideBySide.Mesh.PointsRead, inOrder.Mesh.PointsRead);
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Told;
  } cases[] = {
      {"in a later batch", WithNotANumber(stl, 250000), "triangle 250001 "},
      {"the last", WithNotANumber(stl, 299999), "triangle 300000 "},
      {"two: the first is told", WithNotANumber(WithNotANumber(stl, 200000), 8191),
       "triangle 8192 "},
  };
  for (const auto& c : cases) {
    const Reading faulty = ReadText(c.Bytes, true);
    EXPECT_FALSE(faulty.Read) << c.Name;
    EXPECT_EQ(faulty.Reason, ReadText(c.Bytes, false).Reason) << c.Name;
    EXPECT_NE(faulty.Reason.find(c.Told), std::string::npos) << c.Name << ": " << faulty.Reason;
  }
}

}  // namespace
