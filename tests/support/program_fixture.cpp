#include "support/program_fixture.h"

#include "geometry/centroid.h"
#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "model/program_state.h"

void ResetProgramState() {
  TheObject = Object3D{};
  InitDefaults();
  ProjectionDepth = Real48{};
  CurrentMatrix = IdentityMatrix;
}

void LoadFixture(const Object3D& object) {
  TheObject = object;
  ObjectLoaded = true;
  ResetDepthOrder();
  Point3 c;
  ObjectCentroid(c);
  ProjectionDepth = c.Z / Real48FromInt(2);
}
