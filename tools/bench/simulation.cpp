/*
 * Measures how the mean frame of a world with walking agents grows when ten times as many resting
 * objects stand around them. Both runs build a runtime and folder of their own, play untimed
 * frames first, and then collect the timed ones for the mean that is reported.
 */
#include "bench/benchmarks.h"
#include "bench/timing.h"
#include "engine/nav/navigation.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace bench {
namespace {

using engine::Template;
using engine::Vec3;

// Keeps the posts on the ground, which is 400 wide and so ends 200 from its centre, 10 beyond the
// farthest post.
constexpr float kHalfSide = 190;
constexpr int kAgents = 30;

/// The mean frame among `resting` solid colliders and as many triggers.
double MeanFrame(int resting) {
  const engine::TemporaryFolder folder;
  engine::Runtime runtime(engine::MakeScriptedDevice(folder.Path()), 1);
  const auto around = [](float reach) {
    return Vec3{engine::Rng().Float(-reach, reach), 0, engine::Rng().Float(-reach, reach)};
  };
  Template::FromYaml(
      "ground",
      "{layer: Terrain, BoxCollider: {size: [400, 2, 400], center: [0, -1, 0]}, NavSurface: {size: [400, 20, 400]}}")
      ->Instantiate();
  const auto post =
      Template::FromYaml("post", "{BoxCollider: {size: [0.5, 3, 0.5]}, SphereCollider: {radius: 1.2, trigger: true}}");
  // A post carries both colliders, so one turn adds a solid box and a trigger.
  for (int i = 0; i < resting; ++i) post->Instantiate(around(kHalfSide), engine::kNoRotation);

  const auto walker = Template::FromYaml("walker", R"(
    NavAgent: {}
    RigidBody: {kinematic: true}
    BoxCollider: {center: [0, 0.5, 0]}
    Armature: {model: Models/Creatures/Z_Wolf}
    Animator: {machine: Animation/Creatures/Z_Wolf, events: false}
  )");
  std::vector<engine::NavAgent*> agents;
  agents.reserve(kAgents);
  for (int i = 0; i < kAgents; ++i)
    agents.push_back(walker->Instantiate(around(30), engine::kNoRotation).Get<engine::NavAgent>());
  const auto frame = [&] {
    runtime.Step();
    for (engine::NavAgent* agent : agents) {
      // A new goal follows as soon as a path is gone, so the agents keep walking; handing it out
      // counts in the timed frame.
      if (!agent->HasPath()) agent->SetDestination(around(30));
    }
  };

  // The mesh is baked as the agents first need it.
  for (int i = 0; i < 300; ++i) frame();
  Frames frames;
  for (int i = 0; i < 1200; ++i) frames.Time(frame);
  return frames.Mean();
}

}  // namespace

void Simulation() {
  Report("30 animated agents, 1,500 colliders, 1,500 triggers, mean", Milliseconds(MeanFrame(1500)), "1 ms");
  Report("The same with ten times as many resting objects", Milliseconds(MeanFrame(15000)), "twice the above");
}

}  // namespace bench
