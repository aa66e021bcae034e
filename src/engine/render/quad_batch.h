#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/content.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"

namespace engine {

class Camera;

struct QuadVertex {
  Vec3 position = kZero;
  Vec2 uv{0};
  Color color = kWhite;

  friend bool operator==(const QuadVertex&, const QuadVertex&) = default;
};

/// Unlit, blended, two-sided quads that share a picture: a piece of UI, or particles.
struct QuadBatch {
  /// Four for each quad, going round it. A triangle repeats its last vertex.
  std::vector<QuadVertex> vertices;
  /// Null draws plain colour.
  Asset<Texture> texture;
  /// A UI material, or null.
  Asset<Material> material;
  bool additive = false;
  /// On the screen only: nothing is drawn outside this rectangle.
  std::optional<Box2> clip;
  /// On the screen only: the pixels in a canvas unit, for the properties of `material`.
  float pixelsPerUnit = 1;
  /// In the world only: whether nearer solid things hide the quads.
  bool depthTested = true;

  friend bool operator==(const QuadBatch&, const QuadBatch&) = default;
};

/// Supplies quads to the renderer, which draws them in the order given.
class QuadSource {
 public:
  /// Quads in the world, on the layers that `camera` sees. They are drawn after the meshes.
  virtual void CollectWorldQuads(const Camera& /*camera*/, std::vector<QuadBatch>& /*batches*/) {}
  /// Quads over everything, in pixels from the bottom left.
  virtual void CollectScreenQuads(std::vector<QuadBatch>& /*batches*/) {}
  /// Whether its quads in the world change from frame to frame by themselves.
  virtual bool IsMoving() const { return false; }
  /// Whether its quads in the world come after those of the other sources, as words that must stay readable over the
  /// sparks and stars about them do.
  virtual bool IsDrawnLastInWorld() const { return false; }

 protected:
  ~QuadSource() = default;
};

}  // namespace engine
