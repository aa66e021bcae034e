#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

/// Throws out particles, along its node's forward axis unless told otherwise; docs/content/effects.md gives the
/// format. It starts afresh whenever it is enabled, and its particles vanish when it is disabled.
/// When they collide, the components on its node get `OnParticleCollision`.
class ParticleEmitter : public Component {
 public:
  static void Describe(Fields<ParticleEmitter>& fields);
  ParticleEmitter();
  ~ParticleEmitter() override;

  void Play();
  /// Stops emitting; the particles live out their time.
  void Stop();
  bool IsPlaying() const;
  int ParticleCount() const;

  /// Seconds of emitting in one pass.
  float duration = 1;
  /// The scale of the burst: the particles' own sizes are given as shares of it.
  float startSize = 1;
};

}  // namespace engine
