/*
 * Runs emitters through simulated frames and checks how many particles live and which colliders
 * they report.
 */
#include "engine/particles/particle_emitter.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ParticleTest = EngineTest;

struct Singed : Component {
  void OnParticleCollision(Node& other) override { names.push_back(other.Name()); }

  std::vector<std::string> names;
};

TEST_F(ParticleTest, APassEmitsItsBurstsAndRateAndStartsAfreshWhenReactivated) {
  // After 1.5 s the burst of 5, the later 3 and the 10 whole particles that 1 s at 10.5 gives make
  // 18, none yet past its life of 2 s.
  Node& node = Make("puff", "ParticleEmitter: {duration: 1, burst: 5, bursts: [[0.5, 3]], rate: 10.5, life: 2}");
  const auto& emitter = node.Require<ParticleEmitter>();
  RunSeconds(1.5F);
  EXPECT_EQ(emitter.ParticleCount(), 18);
  node.SetActive(false);
  node.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(emitter.ParticleCount(), 5);
  RunSeconds(3.1F);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleTest, FastParticlesReportThinCollidersOfTheirLayersOncePerFrame) {
  Make("bystander", "{layer: Mount, position: [0, 0, 3], BoxCollider: {size: [4, 4, 0.05]}}");
  Make("victim", "{layer: Enemy, position: [0, 0, 7], BoxCollider: {size: [4, 4, 0.05]}}");
  // At 1/60 s a frame these move 1.5 units, thirty times the victim's thickness, so a test of end
  // points alone could pass it by.
  const auto& singed =
      Make("flame", "ParticleEmitter: {burst: 20, spread: 0, speed: 90, collide: [Enemy], dieOnCollision: true}")
          .Add<Singed>();
  RunSeconds(1);
  EXPECT_THAT(singed.names, testing::ElementsAre("victim"));
}

}  // namespace
}  // namespace engine
