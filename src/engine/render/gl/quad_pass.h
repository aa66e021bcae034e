#pragma once

#include <span>

#include "engine/render/gl/device.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/quad_batch.h"

namespace engine::gl {

/// Draws batches of quads into the device's target, in the order given.
class QuadPass {
 public:
  explicit QuadPass(Device& device) : device(device) {}

  void DrawInWorld(std::span<const QuadBatch> batches, const Mat4& viewProjection);
  void DrawOnScreen(std::span<const QuadBatch> batches, IVec2 screen);

 private:
  void Draw(std::span<const QuadBatch> batches, const Mat4& transform, bool onScreen);
  /// Puts all the batches' vertices on the card, one after another. False when there are none.
  bool Upload(std::span<const QuadBatch> batches);
  Program& ProgramFor(const QuadBatch& batch);

  Device& device;
  Program plain{kQuadShader};
  Program picture{kQuadShader, "PICTURE"};
  Program grey{kQuadShader, "GREY"};
  Program hole{kQuadShader, "HOLE"};
  VertexArray array;
  Buffer vertexBuffer;
  Buffer indexBuffer;
  std::size_t indexedQuads = 0;
  std::vector<QuadVertex> vertices;
};

}  // namespace engine::gl
