#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/quad_pass.h"

namespace engine {

/// The renderer's hands: all that it keeps on the graphics card, and the pictures that it draws into.
class Painter {
 public:
  void BeginFrame() { device.BeginFrame(); }

  void UseCameraView(const std::string& name, IVec2 size);
  /// Draws into the window, or into a picture of its size. With a `scale` below 1, a smaller picture
  /// stands in for it until `StretchToScreen`.
  void UseScreen(IVec2 size, bool window, float scale);
  void StretchToScreen();
  /// Clears depth, and the picture too if a colour is given.
  void Clear(std::optional<Color> color);

  void Finish();
  /// Reads what was just drawn.
  Image ReadScreen();
  Image ReadCameraView();

  gl::Device device;
  gl::MeshPass meshes{device};
  gl::QuadPass quads{device};

 private:
  Image ReadTarget() const;

  gl::Device::Target screen;
  std::unique_ptr<gl::Canvas> captured;
  std::unique_ptr<gl::Canvas> reduced;
};

}  // namespace engine
