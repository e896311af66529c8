/*
 * Installs an object as the current one; the copy comes first because ResetDepthOrder and
 * ObjectCentroid read TheObject.
 */
#include "geometry/adopt_object.h"

#include "geometry/centroid.h"
#include "geometry/depth_order.h"
#include "model/program_state.h"

void AdoptObject(const Object3D& Object) {
  if (&Object != &TheObject) {
    TheObject = Object;
  }
  ObjectLoaded = true;
  ResetDepthOrder();
  Point3 centroid;
  ObjectCentroid(centroid);
  ProjectionDepth = centroid.Z / Real48FromInt(2);
}
