// The face-on cube of the tests of pictures as the window shows them: square on the viewer's
// 640x350 page, as tall as the window stretches it in a picture as shown.
#pragma once

#include <string>

#include "support/picture.h"

// The object file of a cube seen face-on, its front face about 134 pixels square on the page.
std::string FaceOnCubeFile();
// The box of the cube's white lines (pixels that are Lit) in a 640-wide picture of the viewer of
// height pageHeight (the page's 350 or the 480 of a picture as shown), below the banner.
PixelRect CubeBox(const Picture& picture, int pageHeight);
