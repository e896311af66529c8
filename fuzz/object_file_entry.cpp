#include "fuzz/object_file_entry.h"

#include <string>

#include "3dotool/object_info.h"
#include "geometry/adopt_object.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "model/object_codec.h"
#include "model/object_file.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "render/draw_object.h"
#include "render/redraw_frame.h"

namespace {

constexpr size_t DepthBytes = 6;

// Bytes past the record, when there are enough, give a depth of their own in place of a load's.
void TakeDepthFrom(const std::vector<uint8_t>& bytes) {
  if (bytes.size() >= ObjectFileSize + DepthBytes) {
    ProjectionDepth = Real48FromBytes(bytes.data() + ObjectFileSize);
  }
}

// The last pass leaves both modes true, so the rotation step that follows runs with them set.
void DrawEveryWay() {
  for (const bool parallel : {false, true}) {
    for (const bool fill : {false, true}) {
      ParallelMode = parallel;
      FillMode = fill;
      ClearDevice();
      DrawObject();
    }
  }
}

// One frame of the automatic rotation: 5, 7 and 9 degrees about the centroid.
void RotationStep(ViewerState& state) {
  // Starts from the identity, then moves the centroid to the origin, turns, and moves it back; in
  // another order the object would swing about some other point.
  CurrentMatrix = IdentityMatrix;
  ObjectCentroid(state.Centroid);
  ComposeTranslation(-state.Centroid.X, -state.Centroid.Y, -state.Centroid.Z);
  ComposeRotation(Real48FromInt(5), Real48FromInt(7), Real48FromInt(9));
  ComposeTranslation(state.Centroid.X, state.Centroid.Y, state.Centroid.Z);
  RedrawFrame(state);
}

}  // namespace

void ExerciseObjectFile(const std::vector<uint8_t>& bytes) {
  const ObjectFileRead read = ObjectFileFromBytes(bytes);
  DescribeObjectFile("fuzz.3do", read);
  if (!read.Load.Accepted) {
    return;  // the editor never holds what its load rule refuses
  }
  InitDefaults();
  AdoptObject(read.Load.Object);
  TakeDepthFrom(bytes);
  ViewerState state;
  EnterViewerGraphics(state);
  DrawEveryWay();
  RotationStep(state);
  CloseGraph();
}
