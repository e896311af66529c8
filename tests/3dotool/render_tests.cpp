// 3dotool render against the viewer's own frames.
#include <gtest/gtest.h>

#include "geometry/adopt_object.h"
#include "model/program_state.h"
#include "support/example_objects.h"
#include "support/in_process.h"
#include "support/picture.h"
#include "support/program_fixture.h"
#include "support/sample_objects.h"
#include "support/tool_run.h"
#include "viewer/view_object.h"

namespace {

// Checks the tool's render command against the viewer: the same object is drawn once by the tool
// into a PNG and once by ViewObject run inside the test, and the two pictures must agree in size,
// pixel indexes and palette. Each case therefore holds its settings twice, as words for the
// command line and as values that ViewerFrame puts into the program's global state. The two must
// say the same, or the comparison fails for a reason that is not the drawing. The second test
// covers wrong command lines and a missing object.
struct ViewCase {
  std::vector<std::string> Options;
  bool Fill = false;
  bool Parallel = false;
  double Depth = -1;  // below 0: the depth a load gives
  int Line = 15, FillColour = 1, Back = 0;
};

// The first frame of ViewObject after a load of the file, with the case's settings.
Picture ViewerFrame(const std::string& path, const ViewCase& c) {
  // The settings are globals that outlive a call, so each frame starts from the defaults again;
  // otherwise one case's fill or colours would carry into the next.
  InitDefaults();
  AdoptObject(ReadObject(path));
  FillMode = c.Fill;
  ParallelMode = c.Parallel;
  // This has to follow AdoptObject, whose load sets the depth that it replaces. A depth of 0 would
  // count as given; only a negative one keeps the load's.
  if (c.Depth >= 0) {
    ProjectionDepth = Real48FromText(std::to_string(c.Depth));
  }
  LineColor = static_cast<uint16_t>(c.Line);
  FillColor = static_cast<uint16_t>(c.FillColour);
  BackColor = static_cast<uint16_t>(c.Back);
  // The first frame is captured before Esc ends the viewer.
  return RunInProcess(ViewObject, "<shot first><Esc>").Shot("first");
}

TEST(ToolRender, MatchesTheViewersOwnFramePixelForPixel) {
  const std::vector<ViewCase> cases = {
      {{}},
      {{"--fill"}, true},
      {{"--parallel", "--fill"}, true, true},
      {{"--depth", "400.5"}, false, false, 400.5},
      {{"--colors", "14,4,1", "--fill"}, true, false, -1, 14, 4, 1},
  };
  const std::string dir = MakeTempDir();
  for (const char* name : {"house", "dodeca"}) {
    for (const ViewCase& c : cases) {
      std::vector<std::string> words = {"render", ExampleObjectPath(name), "out.png"};
      words.insert(words.end(), c.Options.begin(), c.Options.end());
      const RunResult run = RunTool(dir, words);
      ASSERT_EQ(run.Status, 0) << run.Err;
      Picture rendered;
      ASSERT_TRUE(ReadPicture(dir + "/out.png", rendered));
      const Picture viewer = ViewerFrame(ExampleObjectPath(name), c);
      EXPECT_EQ(rendered.Width, 640);
      EXPECT_EQ(rendered.Height, 350);
      EXPECT_TRUE(rendered.Indexes == viewer.Indexes) << name << " " << words.size();
      // Equal indexes alone could still show different colours, so the palettes are compared too.
      EXPECT_EQ(rendered.Palette, viewer.Palette) << name;
    }
  }
}

TEST(ToolRender, RefusesWrongOptionsAndMissingFiles) {
  const std::string dir = MakeTempDir();
  const std::string cube = ExampleObjectPath("cube");
  // Colours need three numbers, and 16 is already too high, while 15 is used elsewhere as a line
  // colour. A bare "png" has no dot and so is no ending.
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"render", cube, "a.png", "--depth", "deep"},
                                             {"render", cube, "a.png", "--colors", "1,2"},
                                             {"render", cube, "a.png", "--colors", "1,2,16"},
                                             {"render", cube, "a.png", "--depth"},
                                             {"render", cube, "picture.jpg"},
                                             {"render", cube, "png"},
                                             {"render", cube}}) {
    const RunResult run = RunTool(dir, words);
    EXPECT_EQ(run.Status, 2) << words.back() << run.Err;
    EXPECT_NE(run.Err.find("Try '3dotool --help'."), std::string::npos) << run.Err;
  }
  // Must stay ahead of the SHOT.PNG render below, which does leave a file in this folder.
  EXPECT_TRUE(NamesIn(dir).empty());
  EXPECT_EQ(RunTool(dir, {"render", cube, "picture.jpg"}).Err,
            "3dotool: render: the picture's name must end in .png, the format it is written "
            "in.\nTry '3dotool --help'.\n");
  // The ending is matched whatever its case.
  EXPECT_EQ(RunTool(dir, {"render", cube, "SHOT.PNG"}).Status, 0);
  // The words are right here, so the missing object gives status 1 and no hint at the help.
  const RunResult run = RunTool(dir, {"render", "none.3do", "a.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "3dotool: none.3do: No such file or directory.\n");
}

}  // namespace
