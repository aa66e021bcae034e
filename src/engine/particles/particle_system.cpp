/*
 * Keeps the list of playing emitters, advances them in the presentation phase and batches their
 * quads for a camera. Emitters enter through `Add`, called from `ParticleEmitter::Play`, and leave
 * in `Run` once they are gone, not running or finished.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Beyond this, particles are specks not worth their triangles.
constexpr float kDrawDistance = 120;

}  // namespace

ParticleSystem::ParticleSystem() { Renderer::Current().AddQuadSource(*this); }

// Playing an emitter again while it is listed must not list it twice, or it would advance twice a
// frame.
void ParticleSystem::Add(ParticleEmitter& emitter) {
  if (std::ranges::find(emitters, &emitter, &Handle<ParticleEmitter>::Get) == emitters.end())
    emitters.emplace_back(&emitter);
}

void ParticleSystem::Run(Phase phase) {
  if (phase != Phase::Presentation) return;
  std::erase_if(emitters,
                [](const auto& emitter) { return !emitter || !emitter->IsRunning() || !emitter->IsPlaying(); });
  // Advancing can call collision callbacks, which may start other emitters and so grow the list;
  // an index survives that where an iterator would not. They may also stop an emitter further on,
  // hence the second check.
  for (std::size_t i = 0; i < emitters.size(); ++i) {
    ParticleEmitter* emitter = emitters[i];
    if (emitter && emitter->IsRunning()) emitter->Advance(DeltaTime());
  }
}

void ParticleSystem::CollectWorldQuads(const Camera& camera, std::vector<QuadBatch>& batches) {
  const Node& eye = camera.GetNode();
  std::vector<std::pair<float, const ParticleEmitter*>> seen;
  for (const ParticleEmitter* emitter : emitters) {
    if (!emitter || emitter->ParticleCount() == 0 || !camera.layers.Has(emitter->GetNode().GetLayer())) continue;
    const float distance = glm::distance(eye.Position(), emitter->GetNode().Position());
    if (distance < kDrawDistance) seen.emplace_back(distance, emitter);
  }
  // The farthest come first, so that nearer particles blend over them.
  std::ranges::stable_sort(seen, std::greater(), [](const auto& entry) { return entry.first; });

  const std::size_t firstOwn = batches.size();
  for (const auto& [distance, emitter] : seen) {
    const auto texture = emitter->sprite ? emitter->sprite->texture : nullptr;
    // Only neighbours in this order share a batch, which keeps the sorting intact: textures A, B,
    // A make three batches. Batches that were there before `firstOwn` are never extended.
    if (batches.size() == firstOwn || batches.back().texture != texture ||
        batches.back().additive != emitter->additive) {
      batches.push_back({.texture = texture, .additive = emitter->additive});
    }
    emitter->AppendQuads(eye, batches.back().vertices);
  }
}

}  // namespace engine
