// The page in the window: converted at the picture's size in the window into a streaming texture
// that is copied unscaled, so that showing it is a plain copy, with black bars around it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/graph/screen.h"
#include "platform/window/page_picture.h"

// The texture and the scale's tables of the last draw; the texture is made anew when the picture's
// size changes, the tables when the page's or the picture's does.
struct WindowPicture {
  SDL_Texture* Texture = nullptr;
  int TextureWidth = 0;
  int TextureHeight = 0;
  PicturePlan Plan;  // for the page and picture sizes below
  int PlanPageWidth = 0;
  int PlanPageHeight = 0;
  int PlanPictureWidth = 0;
  int PlanPictureHeight = 0;
  bool UploadedValid = false;
  uint64_t Uploaded = 0;  // the generation the texture holds
};

// Draws the frame over the renderer's whole output: the picture in its 4:3 place (see
// picture_fit.h) and the bars black, or all black for the text screen, an output too small for a
// picture, or a texture that cannot be had. The page is converted again only when its generation
// or a size changed. Does not present.
void DrawWindowPicture(WindowPicture& picture, SDL_Renderer* renderer, SDL_Window* window,
                       const ScreenFrame& frame);
// Destroys the texture; the next draw makes it again.
void ReleaseWindowPicture(WindowPicture& picture);
