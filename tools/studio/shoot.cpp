/*
 * Takes pictures of subjects through a running engine and returns them as strips. Photograph
 * builds a small set with a sun, camera and lawn, then for each state makes a fresh subject, fits
 * the view to it and steps time forward between pictures. Survey and TakeOwnPicture leave that set
 * out: one adds only a camera and measures frames, the other adds nothing to the subject. Captures
 * are larger than needed where possible, and Shrink smooths them.
 */
#include "studio/shoot.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/platform/command_line.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "studio/subject.h"

namespace studio {
namespace {

using engine::Node;
using engine::Vec3;

constexpr int kSupersampling = 2;
constexpr float kFieldOfView = 24;
constexpr std::string_view kSet = R"(
children:
  Sun: {Sun: {fogStart: 1000, fogEnd: 2000, clouds: 0}}
  Camera: {tag: MainCamera, Camera: {}}
  Lawn: {MeshRenderer: {model: Models/Scenery/lawn, castShadows: false}}
)";

engine::Bounds BoundsOf(const Node& subject) {
  engine::Bounds bounds;
  for (const auto* renderer : subject.GetAllInChildren<engine::MeshRenderer>()) {
    bounds.Include(renderer->WorldBounds().min);
    bounds.Include(renderer->WorldBounds().max);
  }
  return bounds;
}

// Answers the sphere that the view has to hold. With a given radius, or nothing to measure, it
// stays over the origin and at least half a radius up; otherwise it surrounds the bounds, with
// more room when a state machine may move the subject.
engine::Sphere Framing(const engine::Bounds& bounds, const Shoot& shoot) {
  constexpr float kTightness = 0.95F;
  constexpr float kRoomToMove = 1.2F;
  if (bounds.IsEmpty() || shoot.radius) {
    const float radius = shoot.radius.value_or(2);
    return {{0, std::max(bounds.Center().y, radius * 0.5F), 0}, radius};
  }
  const engine::Sphere around = engine::Sphere::Around(bounds);
  return {around.center, std::max(around.radius, 0.01F) * (shoot.machine.empty() ? kTightness : kRoomToMove)};
}

void Aim(const Node& set, const engine::Sphere& framing, float pitch, float yaw) {
  // The distance at which the sphere's radius spans half the field of view: a radius of 1 gives 1
  // / tan 12°, about 4.7.
  const float distance = framing.radius / std::tan(kFieldOfView / 2 * engine::kDegToRad);
  const engine::Quat rotation = engine::FromEuler({pitch, yaw + 180, 0});
  auto& camera = set.Require<engine::Camera>("Camera");
  camera.GetNode().SetLocal({framing.center - rotation * engine::kForward * distance, rotation});
  camera.fieldOfView = kFieldOfView;
  camera.nearClip = distance / 20;
  auto& sun = set.Require<engine::Sun>("Sun");
  // The sun turns with the camera, 40 degrees to one side, so each yaw is lit alike.
  sun.GetNode().SetLocalEuler({48, yaw + 220, 0});
  sun.shadowRadius = distance * 1.3F;
}

}  // namespace

std::vector<Strip> Photograph(engine::Runtime& runtime, const std::string& name, const Shoot& shoot) {
  engine::Platform::Current().SetScreenSize(engine::IVec2(shoot.size * kSupersampling));
  Node& set = engine::Template::FromYaml("Set", kSet)->Instantiate();
  std::vector<Strip> strips;
  for (const std::string& state : shoot.states) {
    Node& subject = MakeSubject(name, shoot.machine, shoot.farMeshes);
    if (auto* animator = subject.Get<engine::Animator>()) {
      for (const std::string& flag : shoot.flags) animator->SetFlag(flag, true);
      if (!state.empty()) animator->Restart(state);
    }
    // No time passes, but the world is stepped once after the state is set and before the bounds
    // are measured.
    runtime.GetWorld().Step(0);
    const engine::Bounds bounds = BoundsOf(subject);
    // Measured once per state, so all pictures of a strip share one scale and movement shows.
    const engine::Sphere framing = Framing(bounds, shoot);
    // What is held rather than stood, such as a weapon, reaches below its origin.
    const float ground = bounds.min.y < -0.12F * bounds.Size().y ? bounds.min.y : 0;
    set.Require("Lawn").SetLocal({{0, ground, 0}, engine::kNoRotation, Vec3(framing.radius * 60)});

    Strip& strip = strips.emplace_back(Strip{fmt::format("{}  {}", Caption(name), state)});
    float elapsed = 0;
    for (const float time : shoot.times) {
      // Steps to the frame nearest to the wanted time: 2.4 frames gives two steps, 2.6 gives
      // three. Elapsed time carries over between pictures, so times have to ascend; an earlier one
      // gets the present moment.
      for (; elapsed + engine::Runtime::kFrameSeconds / 2 < time; elapsed += engine::Runtime::kFrameSeconds)
        runtime.Step();
      for (const float yaw : shoot.yaws) {
        Aim(set, framing, shoot.pitch, yaw);
        strip.pictures.push_back(Shrink(runtime.Capture(), kSupersampling));
      }
    }
    // Some effects take themselves away.
    for (Node* root : std::vector(runtime.GetWorld().Roots())) {
      // The set serves every state, but whatever else stands in the world would show up in the
      // next strip. The roots are copied because destroying them changes the list.
      if (root != &set) root->DestroyNow();
    }
  }
  set.DestroyNow();
  return strips;
}

std::vector<Strip> Survey(engine::Runtime& runtime, const std::string& name,
                          const std::vector<std::vector<float>>& viewpoints, int width) {
  constexpr int kTimedFrames = 9;
  const engine::IVec2 screen = engine::Platform::Current().ScreenSize();
  Node& subject = MakeSubject(name, {}, false);
  Node& eye = engine::Template::FromYaml("Camera", "{tag: MainCamera, Camera: {}}")->Instantiate();
  std::vector<Strip> strips;
  for (const std::vector<float>& view : viewpoints) {
    if (view.size() != 5) throw engine::UsageError("a viewpoint is x,height,z,pitch,yaw");
    Vec3 position(view[0], view[1], view[2]);
    // The given height counts from the ground at that spot, or from zero where there is none.
    position.y += engine::RenderScene::Current().GroundAt(position).value_or(0);
    eye.SetLocal({position, engine::FromEuler({view[3], view[4], 0})});

    runtime.SetDrawing(true);
    std::vector<double> milliseconds;
    for (int i = 0; i < kTimedFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      runtime.Step();
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    runtime.SetDrawing(false);
    std::ranges::sort(milliseconds);
    // Read before the capture below, so that the counts belong to the timed frames.
    const auto [triangles, drawCalls] = engine::Renderer::Current().LastFrame();
    // The middle of the nine sorted times is the median, which one slow first frame does not
    // shift.
    const std::string caption = fmt::format("{} at {}, {}: {} triangles, {} draw calls, {:.1f} ms", name, view[0],
                                            view[2], triangles, drawCalls, milliseconds[kTimedFrames / 2]);
    fmt::print("{}\n", caption);
    // The factor is whole and at least 1: a screen 1280 wide is halved for a width of 640, and a
    // narrower one is kept as it is, not enlarged.
    strips.push_back({caption, {Shrink(runtime.Capture(), std::max(screen.x / width, 1))}});
  }
  subject.DestroyNow();
  eye.DestroyNow();
  return strips;
}

engine::Image TakeOwnPicture(engine::Runtime& runtime, const std::string& name, int size) {
  engine::Platform::Current().SetScreenSize(engine::IVec2(size * kSupersampling));
  MakeSubject(name, {}, false);
  return Shrink(runtime.Capture(), kSupersampling);
}

}  // namespace studio
