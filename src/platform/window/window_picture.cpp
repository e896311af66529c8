/*
 * Draws a screen frame into the window through one streaming texture kept in WindowPicture. The
 * picture is fitted to the renderer's output size, then texture, plan and pixels are each renewed
 * only when what they depend on has changed. The texture has the picture's final size, so the copy
 * to the window does no scaling. Presenting is left to the caller.
 */
#include "platform/window/window_picture.h"

#include "platform/window/picture_fit.h"

namespace {

// The texture in the window surface's own layout when that is 32-bit true colour, so that
// showing it is a plain copy.
Uint32 TextureFormat(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  // Both formats keep red, green and blue in the same bits, so the same converted pixels serve
  // either.
  return format == SDL_PIXELFORMAT_RGB888 ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

bool EnsureTexture(WindowPicture& p, SDL_Renderer* renderer, SDL_Window* window, int width,
                   int height) {
  if (p.Texture != nullptr && width == p.TextureWidth && height == p.TextureHeight) {
    return true;
  }
  ReleaseWindowPicture(p);
  p.Texture = SDL_CreateTexture(renderer, TextureFormat(window), SDL_TEXTUREACCESS_STREAMING, width,
                                height);
  // The texture stays null, so the next draw tries again.
  if (p.Texture == nullptr) {
    return false;
  }
  SDL_SetTextureBlendMode(p.Texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(p.Texture, SDL_ScaleModeNearest);
  p.TextureWidth = width;
  p.TextureHeight = height;
  // A new texture holds no picture yet, so the page must be converted even at an unchanged
  // generation.
  p.UploadedValid = false;
  return true;
}

// The picture converted at its size in the window into the streaming texture.
bool Upload(WindowPicture& p, SDL_Renderer* renderer, SDL_Window* window, const ScreenFrame& frame,
            int width, int height) {
  if (!EnsureTexture(p, renderer, window, width, height)) {
    return false;
  }
  // The page's size counts as well as the picture's: going from 640x350 to 640x480 in an unchanged
  // window keeps the texture but needs another plan.
  if (frame.Width != p.PlanPageWidth || frame.Height != p.PlanPageHeight ||
      width != p.PlanPictureWidth || height != p.PlanPictureHeight) {
    p.Plan = PlanPicture(frame.Width, frame.Height, width, height);
    p.PlanPageWidth = frame.Width;
    p.PlanPageHeight = frame.Height;
    p.PlanPictureWidth = width;
    p.PlanPictureHeight = height;
    p.UploadedValid = false;
  }
  // A redraw after the window was merely exposed ends here and reuses the pixels.
  if (p.UploadedValid && p.Uploaded == frame.Generation) {
    return true;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(p.Texture, nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  ConvertPage(frame, p.Plan, static_cast<uint32_t*>(pixels), pitch);
  SDL_UnlockTexture(p.Texture);
  p.Uploaded = frame.Generation;
  p.UploadedValid = true;
  return true;
}

// The bars around the picture in black: only they, as the picture covers the rest.
void DrawLetterbox(SDL_Renderer* renderer, const PictureRect& rect, int width, int height) {
  // For an 800x600 picture at X 100 in a 1000x600 output, the top and bottom bars have height 0
  // and are skipped, and each side bar is 100 wide.
  const SDL_Rect bars[] = {
      {0, 0, width, rect.Y},
      {0, rect.Y + rect.Height, width, height - rect.Y - rect.Height},
      {0, rect.Y, rect.X, rect.Height},
      {rect.X + rect.Width, rect.Y, width - rect.X - rect.Width, rect.Height},
  };
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) {
      SDL_RenderFillRect(renderer, &bar);
    }
  }
}

}  // namespace

void DrawWindowPicture(WindowPicture& picture, SDL_Renderer* renderer, SDL_Window* window,
                       const ScreenFrame& frame) {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const PictureRect rect = FitPicture(outputWidth, outputHeight);
  if (frame.Graphics && rect.Width > 0 &&
      Upload(picture, renderer, window, frame, rect.Width, rect.Height)) {
    DrawLetterbox(renderer, rect, outputWidth, outputHeight);
    const SDL_Rect target{rect.X, rect.Y, rect.Width, rect.Height};
    SDL_RenderCopy(renderer, picture.Texture, nullptr, &target);
  } else {
    // A text screen, an empty fit and a failed upload all come here.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
}

void ReleaseWindowPicture(WindowPicture& picture) {
  if (picture.Texture != nullptr) {
    SDL_DestroyTexture(picture.Texture);
    // Null makes a second release do nothing and EnsureTexture create a new texture.
    picture.Texture = nullptr;
  }
}
