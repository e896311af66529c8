#include "support/face_on_cube.h"

#include "support/sample_objects.h"

std::string FaceOnCubeFile() {
  return ObjectFileBytes(MakeCube(CubeSpec{0, 0, 200, 80}));
}

LitBox CubeBox(const std::vector<uint32_t>& pixels, int pageHeight) {
  // Below the banner, whose box ends at line 47 of the page.
  const int top = (48 * pageHeight + 349) / 350;
  return LitBoxOf(pixels, 640, 0, top, 639, pageHeight - 1);
}
