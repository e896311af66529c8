#include "support/face_on_cube.h"

#include "support/sample_objects.h"

std::string FaceOnCubeFile() {
  return ObjectFileBytes(MakeCube(CubeSpec{0, 0, 200, 80}));
}

PixelRect CubeBox(const Picture& picture, int pageHeight) {
  // Below the banner, whose box ends at line 47 of the page.
  const int top = (48 * pageHeight + 349) / 350;
  return BoundingBox(picture, {0, top, 639, pageHeight - 1}, Lit);
}
