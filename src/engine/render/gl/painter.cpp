/*
 * Chooses the picture to draw into and reads pixels back from it. Reads take the current target,
 * so with a scale below 1 StretchToScreen has to come before ReadScreen. Canvases are reused while
 * their size stays the same.
 */
#include "engine/render/gl/painter.h"

#include <algorithm>

namespace engine {
namespace {

gl::Device::Target TargetIn(std::unique_ptr<gl::Canvas>& canvas, IVec2 size) {
  if (!canvas || canvas->size != size) canvas = std::make_unique<gl::Canvas>(size);
  return {canvas->framebuffer, size};
}

}  // namespace

void Painter::UseCameraView(const std::string& name, IVec2 size) {
  const gl::Canvas& canvas = device.CameraView(name, glm::max(size, 1));
  device.SetTarget({canvas.framebuffer, canvas.size, true});
}

void Painter::UseScreen(IVec2 size, bool window, float scale) {
  screen = window ? gl::Device::Target{0, size} : TargetIn(captured, size);
  if (scale >= 1) reduced.reset();
  // The fraction is dropped, so 1281 by 721 at a scale of 0.5 gives 640 by 360.
  device.SetTarget(scale < 1 ? TargetIn(reduced, glm::max(IVec2(Vec2(size) * scale), 1)) : screen);
}

void Painter::StretchToScreen() {
  if (!reduced) return;
  device.SetTarget(screen);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reduced->framebuffer);
  glBlitFramebuffer(0, 0, reduced->size.x, reduced->size.y, 0, 0, screen.size.x, screen.size.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // The read binding still points at the reduced picture, so the target is set again before
  // anything is read.
  device.SetTarget(screen);
}

void Painter::Clear(std::optional<Color> color) {
  // glClear obeys the depth mask, which the sky and quad draws leave off.
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Finish() { glFinish(); }

Image Painter::ReadTarget() const {
  Image image = Image::Blank(device.GetTarget().size);
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

Image Painter::ReadScreen() {
  Image image = ReadTarget();
  // GL's first row is the bottom one, so rows trade places; the middle row of an odd height stays.
  for (int y = 0; y < image.size.y / 2; ++y) {
    std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, image.size.y - 1 - y));
  }
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  captured.reset();
  return image;
}

Image Painter::ReadCameraView() {
  Image image = ReadTarget();
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const int alpha = image.pixels[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) {
      // Undoes the premultiplication: 64 at alpha 128 becomes 127. Added light can exceed its
      // alpha, hence the cap.
      image.pixels[c] = static_cast<std::uint8_t>(std::min(image.pixels[c] * 255 / alpha, 255));
    }
  }
  return image;
}

}  // namespace engine
