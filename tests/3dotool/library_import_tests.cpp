// 3dotool import through the model library: a model is read by its path, so that the files it
// names beside it are found from any working folder, but only there and only regular files; the
// files it read are inputs; and whatever the library does with a hostile model (crash, blow-up)
// is a refusal with nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "support/files.h"
#include "support/model_fixtures.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"
#include "support/zip_fixture.h"

namespace {

// The address sanitizer reports a stack overflow itself and ends the process with status 1.
#if defined(__SANITIZE_ADDRESS__)
constexpr char DeepEnd[] = "the model library ended with status 1";
#else
constexpr char DeepEnd[] = "the model library was stopped by signal 11";
#endif

// One triangle's three points, as a glTF buffer holds them.
std::string TriangleBuffer() {
  const float xyz[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  return std::string(reinterpret_cast<const char*>(xyz), sizeof xyz);
}

// A glTF of one triangle whose buffer is at uri (empty: inside a GLB), and its nodes.
std::string TriangleGltf(const std::string& uri, const std::string& nodes = "[{\"mesh\":0}]") {
  return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
         "\"nodes\":" +
         nodes +
         ",\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0}}]}],"
         "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\","
         "\"min\":[0,0,0],\"max\":[1,1,0]}],"
         "\"bufferViews\":[{\"buffer\":0,\"byteLength\":36}],\"buffers\":[{" +
         (uri.empty() ? "" : "\"uri\":\"" + uri + "\",") + "\"byteLength\":36}]}";
}

std::string Le32(uint32_t value) {
  std::string bytes(4, '\0');
  for (int k = 0; k < 4; ++k) {
    bytes[k] = static_cast<char>(value >> (8 * k));
  }
  return bytes;
}

// The binary form: a header, the JSON chunk, the buffer's chunk.
std::string TriangleGlb() {
  std::string json = TriangleGltf("");
  json.append((4 - json.size() % 4) % 4, ' ');
  const std::string buffer = TriangleBuffer();
  const std::string body =
      Le32(json.size()) + "JSON" + json + Le32(buffer.size()) + std::string("BIN\0", 4) + buffer;
  return "glTF" + Le32(2) + Le32(12 + body.size()) + body;
}

TEST(LibraryImport, AModelsOwnFilesAreFoundFromAnyWorkingFolder) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(mkdir((dir + "/model").c_str(), 0700), 0);
  WriteFileBytes(dir + "/model/tri.gltf", TriangleGltf("tri.bin"));
  WriteFileBytes(dir + "/model/tri.bin", TriangleBuffer());
  WriteFileBytes(dir + "/model/tri.glb", TriangleGlb());
  for (const char* name : {"model/tri.gltf", "model/tri.glb"}) {
    const RunResult run = RunTool(dir, {"import", name, "out.3do", "--force"});
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
    EXPECT_NE(run.Err.find("read 1 face and 3 points (glTF2"), std::string::npos) << run.Err;
    EXPECT_EQ(ReadObject(dir + "/out.3do").PolygonCount, 1) << name;
  }
}

// Text formats of the model library are not taken for the tool's own: an NFF that begins with a
// colour ("f" and fractions) is no OBJ, and an AMF goes to the library's AMF reader.
TEST(LibraryImport, OtherTextFormatsAreReadByTheLibrary) {
  std::string corners;
  for (int k = 0; k < 3; ++k) {
    corners += "<vertex><coordinates><x>" + std::to_string(k == 1) + "</x><y>" +
               std::to_string(k == 2) + "</y><z>0</z></coordinates></vertex>";
  }
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Format;
  } cases[] = {
      {"colour.nff", "f 1.0 0.0 0.0 0.5 0 0 0 0\np 3\n0 0 0\n1 0 0\n0 1 0\n", "(Neutral File"},
      {"tri.amf",
       "<?xml version=\"1.0\"?>\n<amf unit=\"millimeter\">\n<object id=\"0\"><mesh><vertices>" +
           corners +
           "</vertices><volume><triangle><v1>0</v1><v2>1</v2><v3>2</v3></triangle></volume>"
           "</mesh></object></amf>\n",
       "(Additive manufacturing file format"},
  };
  for (const auto& c : cases) {
    const std::string dir = MakeTempDir();
    const RunResult run = ImportModel(dir, c.Name, c.Bytes);
    EXPECT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
    EXPECT_NE(run.Err.find(std::string("read 1 face and 3 points ") + c.Format), std::string::npos)
        << c.Name << ": " << run.Err;
  }
}

// A 3MF of one triangle; its model part padded with `blanks` spaces before its end.
std::string Triangle3mf(size_t blanks) {
  const std::string start =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" "
      "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\"><resources>"
      "<object id=\"1\" type=\"model\"><mesh><vertices><vertex x=\"0\" y=\"0\" z=\"0\"/>"
      "<vertex x=\"1\" y=\"0\" z=\"0\"/><vertex x=\"0\" y=\"0\" z=\"1\"/></vertices>"
      "<triangles><triangle v1=\"0\" v2=\"1\" v3=\"2\"/></triangles></mesh></object>"
      "</resources><build><item objectid=\"1\"/></build>";
  const std::string end = "</model>\n";
  ZipEntry model{"3D/3dmodel.model", start.size() + blanks + end.size(), nullptr};
  model.Bytes = [start, end, blanks](size_t at, size_t count) {
    // The piece of the three parts it spans: the start, the blanks and the end.
    std::string piece;
    if (at < start.size()) {
      piece = start.substr(at, count);
      at += piece.size();
    }
    while (piece.size() < count && at < start.size() + blanks) {
      const size_t some = std::min(count - piece.size(), start.size() + blanks - at);
      piece.append(some, ' ');
      at += some;
    }
    if (piece.size() < count) {
      piece += end.substr(at - start.size() - blanks, count - piece.size());
    }
    return piece;
  };
  return ZipArchive(
      {ZipText("[Content_Types].xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://"
               "schemas.openxmlformats.org/package/2006/content-types\"><Default Extension="
               "\"model\" ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml"
               "\"/></Types>"),
       ZipText("_rels/.rels",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://"
               "schemas.openxmlformats.org/package/2006/relationships\"><Relationship Target="
               "\"/3D/3dmodel.model\" Id=\"rel0\" Type=\"http://schemas.microsoft.com/"
               "3dmanufacturing/2013/01/3dmodel\"/></Relationships>"),
       model});
}

// A 3MF comes in standing upright (it is Z-up); one of a few megabytes that inflates to a gigabyte
// is stopped by the library's memory limit.
TEST(LibraryImport, AnArchiveIsReadWithinTheMemoryLimit) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "tri.3mf", Triangle3mf(0));
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("tri.3mf: turned upright: z up"), std::string::npos) << run.Err;
  const std::string bomb = Triangle3mf(size_t{1} << 30);
  EXPECT_LT(bomb.size(), size_t{8} << 20);
  const RunResult refused = ImportModel(dir, "bomb.3mf", bomb, {"--force"});
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("bomb.3mf: the model library needed more than 2048 MiB of memory"),
            std::string::npos)
      << refused.Err;
}

TEST(LibraryImport, FilesAModelNamesComeOnlyFromItsFolderAndAreRegular) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(mkdir((dir + "/model").c_str(), 0700), 0);
  WriteFileBytes(dir + "/secret.bin", TriangleBuffer());
  ASSERT_EQ(mkfifo((dir + "/model/pipe").c_str(), 0600), 0);
  const struct {
    const char* Uri;
    const char* Reason;
  } cases[] = {
      {"/etc/passwd", "it names /etc/passwd, an absolute path"},
      {"../secret.bin", "it names ../secret.bin, which is outside its own folder"},
      {"sub/../../secret.bin", "it names sub/../../secret.bin, which is outside its own folder"},
      {"pipe", "it names pipe, which is not a regular file"},
      {"missing.bin", "it names missing.bin, which is not there"},
  };
  for (const auto& c : cases) {
    WriteFileBytes(dir + "/model/m.gltf", TriangleGltf(c.Uri));
    WriteFileBytes(dir + "/out.3do", "old");
    const RunResult run = RunTool(dir, {"import", "model/m.gltf", "out.3do", "--force"});
    EXPECT_EQ(run.Status, 1) << c.Uri;
    EXPECT_NE(run.Err.find(std::string("model/m.gltf: ") + c.Reason), std::string::npos)
        << c.Uri << ": " << run.Err;
    EXPECT_NE(run.Err.find("Nothing was written."), std::string::npos) << run.Err;
    EXPECT_EQ(ReadFileBytes(dir + "/out.3do"), "old") << c.Uri;
  }
}

TEST(LibraryImport, AFileTheLibraryReadIsAnInputEvenWithForce) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/tri.gltf", TriangleGltf("tri.bin"));
  WriteFileBytes(dir + "/tri.bin", TriangleBuffer());
  const RunResult run = RunTool(dir, {"import", "tri.gltf", "tri.bin", "--force"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("tri.bin: is the input"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/tri.bin"), TriangleBuffer());
}

// Models that bring the library down or make it take without end: each is refused for what
// happened, with nothing written, and the tool itself ends as ever.
TEST(LibraryImport, AHostileModelIsRefusedForWhatTheLibraryDid) {
  std::string graph = "[";
  for (int k = 0; k < 39; ++k) {  // each node names the next twice: 2^40 nodes to place
    graph += "{\"children\":[" + std::to_string(k + 1) + "," + std::to_string(k + 1) + "]},";
  }
  graph += "{\"mesh\":0}]";
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Reason;
  } cases[] = {
      {"deep.gltf", std::string(3000000, '['), DeepEnd},
      {"graph.gltf", TriangleGltf("tri.bin", graph), "the model library needed more than"},
  };
  for (const auto& c : cases) {
    const std::string dir = MakeTempDir();
    WriteFileBytes(dir + "/tri.bin", TriangleBuffer());
    const RunResult run = ImportModel(dir, c.Name, c.Bytes);
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_NE(run.Err.find(std::string(c.Name) + ": " + c.Reason), std::string::npos)
        << c.Name << ": " << run.Err;
    EXPECT_NE(run.Err.find("Nothing was written."), std::string::npos) << run.Err;
    EXPECT_FALSE(FileExistsAt(dir + "/out.3do")) << c.Name;
  }
}

}  // namespace
