#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"

namespace engine {

/// How an emitter's particles are born, move, look and collide; docs/content/effects.md explains each field.
struct EmitterStyle {
  enum class Facing { Camera, Velocity, Direction };

  /// The least and the most of something that is drawn anew for every particle.
  using Range = Vec2;

  static void Describe(Fields<EmitterStyle>& fields);

  /// Seconds of emitting in one pass.
  float duration = 1;
  bool loop = false;
  float delay = 0;
  int burst = 0;
  std::vector<Vec2> bursts;
  float rate = 0;
  Range life{1};

  Vec3 direction = kForward;
  bool upright = false;
  float spread = 25;
  float radius = 0;
  bool ring = false;
  Range speed{1};
  float gravity = 0;
  float drag = 0;
  float swirl = 0;
  bool local = false;

  Asset<Sprite> sprite;
  bool additive = false;
  Facing facing = Facing::Camera;
  float stretch = 0.05F;
  Range spin{0};
  Range size{0.2F};
  /// The scale of the burst: the particles' own sizes are given as shares of it.
  float startSize = 1;
  Curve sizeOverLife = Curve::Constant(1);
  std::vector<Color> colors;
  std::vector<Color> colorOverLife;
  Curve alphaOverLife = Curve::Constant(1);

  LayerMask collide;
  float collisionRadius = 0.2F;
  bool dieOnCollision = false;
};

}  // namespace engine
