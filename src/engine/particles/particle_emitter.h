#pragma once

#include <vector>

#include "engine/particles/emitter_style.h"
#include "engine/scene/component.h"

namespace engine {

struct QuadVertex;

/// Throws out particles, along its node's forward axis unless told otherwise; docs/content/effects.md gives the
/// format. It starts afresh whenever it is enabled, and its particles vanish when it is disabled.
/// When they collide, the components on its node get `OnParticleCollision`.
class ParticleEmitter : public Component, public EmitterStyle {
 public:
  static void Describe(Fields<ParticleEmitter>& fields) { fields.Extends<EmitterStyle>(); }

  void Play();
  /// Stops emitting; the particles live out their time.
  void Stop() { emitting = false; }
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  /// The engine does this once a frame for every running emitter.
  void Advance(float seconds);
  void AppendQuads(const Node& eye, std::vector<QuadVertex>& vertices) const;

  void OnEnable() override;
  void OnDisable() override { particles.clear(); }

 private:
  /// Its place and velocity are relative to the node for a `local` emitter, and in the world otherwise.
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size = 0, angle = 0, spin = 0, age = 0, life = 0;
  };

  /// From the particles' space to the world's.
  Transform Frame() const;
  /// The emitter's own place in the particles' space, with `direction` as its forward axis.
  Transform Nozzle() const;
  void Emit(float seconds);
  Particle MakeParticle(const Transform& nozzle);
  void Collide(float seconds);

  std::vector<Particle> particles;
  Random random;
  bool emitting = false;
  float passSeconds = 0;
  float owedParticles = 0;
};

}  // namespace engine
