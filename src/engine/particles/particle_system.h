#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/scene/world.h"

namespace engine {

class ParticleEmitter;

/// Advances the running emitters and hands their particles to the renderer.
class ParticleSystem final : public System, private QuadSource {
 public:
  ParticleSystem();

  void Add(ParticleEmitter& emitter);
  /// Particles draw from sources of their own, so that an effect more or less changes no rule's luck.
  std::uint64_t NextSeed() { return ++seeds; }

  void Run(Phase phase) override;

 private:
  void CollectWorldQuads(const Camera& camera, std::vector<QuadBatch>& batches) override;
  /// Only emitters that play are kept.
  bool IsMoving() const override { return !emitters.empty(); }

  std::vector<Handle<ParticleEmitter>> emitters;
  std::uint64_t seeds = 0;
};

}  // namespace engine
