/*
 * Keeps state hooks by name, and ties a playing machine to the body it moves. Bind resolves the
 * machine's targets, masks, hooks and event methods up front, so that wrong names fail there and
 * not during play. Advance then moves the playback, gathers foot goals and poses plain nodes at
 * once, while bones wait until the armature calls its poser. Changes of state and events come back
 * from the playback and go out to hooks and components.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <map>

#include "engine/anim/aim_solver.h"
#include "engine/anim/solvers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

auto& Hooks() {
  static std::map<std::string, std::shared_ptr<StateHook>, std::less<>> hooks;
  return hooks;
}

}  // namespace

// A name that is registered again gets the new hook in place of the old.
void RegisterStateHook(std::string_view name, std::shared_ptr<StateHook> hook) {
  Hooks().insert_or_assign(std::string(name), std::move(hook));
}

}  // namespace engine

namespace engine::anim {
namespace {

// Climbs from the bone through its parents until the index falls below 0. A target that is no
// bone, at -1, is therefore below nothing.
bool IsAtOrBelow(const Skeleton& skeleton, int bone, int top) {
  return bone >= 0 && (bone == top || IsAtOrBelow(skeleton, skeleton.bones[bone].parent, top));
}

void Paint(Node& node, const Target& target, Color color) {
  const auto paint = [&](Color& own) {
    // The tint leaves the alpha as it was, since that is a channel of its own.
    if (target.Uses(Channel::Tint)) own = color.WithAlpha(own.a);
    if (target.Uses(Channel::Alpha)) own.a = color.a;
  };
  // A group takes alpha only, so a target that also uses tint goes on to the graphic or renderer.
  if (auto* group = node.Get<ui::Group>(); group && !target.Uses(Channel::Tint)) {
    group->alpha = color.a;
  } else if (auto* graphic = node.Get<ui::Graphic>()) {
    paint(graphic->color);
  } else if (auto* renderer = node.Get<MeshRenderer>()) {
    paint(renderer->GetMaterial().color);
  }
}

}  // namespace

// Meant to run once per rig, as the lists are added to and not cleared. Masks need the bones that
// BindTargets finds, and the poser is set last, so a binding that fails sets none.
void Rig::Bind(bool withEvents) {
  const Node& node = animator.GetNode();
  events = withEvents;
  armature = node.Get<Armature>();
  aim = node.Get<AimSolver>();
  for (const auto& component : node.Components()) {
    if (dynamic_cast<FootPlacer*>(component.get())) footPlacers.emplace_back(component.get());
  }
  BindTargets();
  BindMasks();
  if (events) CheckHooksAndEvents();
  if (armature) armature->SetPoser({&animator, [this](Armature::Pose& pose) { PoseBones(pose); }});
}

void Rig::BindTargets() {
  const StateMachine& machine = playback.Machine();
  for (int i = 0; i < std::ssize(machine.targets); ++i) {
    const Value& name = machine.targets[i].name;
    // Every target gets an entry, even -1, so that bones, masks and samples share the target's
    // index.
    bones.push_back(armature ? armature->GetSkeleton().IndexOf(name.AsString()) : -1);
    // With an armature, an optional target that is no bone is passed over without a search for a
    // node.
    if (bones.back() >= 0 || (armature && machine.IsOptional(name.AsString()))) continue;
    Node* node = animator.GetNode().Find(name.AsString());
    if (!node) node = animator.GetNode().FindDescendant(name.AsString());
    if (node) {
      nodes.push_back({i, node});
    } else if (!machine.IsOptional(name.AsString())) {
      name.Fail(fmt::format("{} has no bone or node \"{}\"", animator.GetNode().Name(), name.AsString()));
    }
  }
}

void Rig::BindMasks() {
  for (const auto& layer : playback.Machine().layers) {
    // An empty mask lets the layer move every target. Otherwise the listed bones and all below
    // them add up, and targets that are nodes stay out.
    auto& mask = masks.emplace_back(bones.size(), layer.mask.empty());
    for (const Value& name : layer.mask) {
      const int top = armature ? armature->GetSkeleton().IndexOf(name.AsString()) : -1;
      if (top < 0) name.Fail(fmt::format("{} has no bone \"{}\"", animator.GetNode().Name(), name.AsString()));
      for (std::size_t i = 0; i < bones.size(); ++i)
        mask[i] = mask[i] || IsAtOrBelow(armature->GetSkeleton(), bones[i], top);
    }
  }
}

void Rig::CheckHooksAndEvents() const {
  const StateMachine& machine = playback.Machine();
  for (const auto& layer : machine.layers) {
    for (const auto& state : layer.states) {
      for (const Value& hook : state.hooks) {
        if (!Hooks().contains(hook.AsString())) hook.Fail(fmt::format("there is no hook \"{}\"", hook.AsString()));
      }
    }
  }
  const Node& node = animator.GetNode();
  for (const Clip& clip : machine.clips) {
    for (const Event& event : clip.events) {
      const std::string& method = event.method.AsString();
      const auto answers = [&method](const auto& component) { return component->HasMethod(method); };
      // The optional list covers methods as well as targets.
      if (machine.IsOptional(method) || std::ranges::any_of(node.Components(), answers)) continue;
      event.method.Fail(fmt::format("no component of {} has a method \"{}\"", node.Name(), method));
    }
  }
}

void Rig::Advance(float seconds) {
  playback.Advance(seconds);
  // The goals last from here to the next advance, so posing the bones again still finds them.
  footGoals.clear();
  for (Component* placer : footPlacers) {
    if (placer) dynamic_cast<FootPlacer*>(placer)->OnPlaceFeet(animator);
  }
  if (aim) aim->Follow(seconds);
  Invalidate();
  if (nodes.empty()) return;
  playback.Evaluate(masks, samples);
  for (AnimatedNode& animated : nodes) PoseNode(animated);
}

void Rig::Invalidate() {
  if (armature) armature->Invalidate();
}

void Rig::PlaceFoot(Foot foot, const Transform& goal, float weight) {
  const char side = foot == Foot::Left ? 'l' : 'r';
  const auto bone = [&](const char* part) { return armature->GetSkeleton().IndexOf(fmt::format("{}_{}", part, side)); };
  const std::array leg{bone("thigh"), bone("shin"), bone("foot")};
  if (std::ranges::min(leg) < 0) throw std::logic_error("placing a foot needs the bones thigh, shin and foot");
  const Node& body = animator.GetNode();
  // SolveLeg works in the body's space, so the goal is brought there from the world.
  footGoals.push_back({leg, {body.ToLocal(goal.position), glm::conjugate(body.Rotation()) * goal.rotation}, weight});
}

void Rig::PoseBones(Armature::Pose& pose) {
  playback.Evaluate(masks, samples);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i] >= 0) pose[bones[i]] = samples[i].change;
  }
  // The legs are solved last, from the pose that the aim leaves, so that its turns cannot carry
  // the feet off their goals.
  if (aim) aim->Apply(*armature, pose);
  for (const FootGoal& goal : footGoals) SolveLeg(*armature, goal.bones, goal.place, goal.weight, pose);
}

void Rig::PoseNode(AnimatedNode& animated) const {
  if (!animated.node) return;
  const Target& target = playback.Machine().targets[animated.target];
  const auto& [change, color] = samples[animated.target];
  Transform local = animated.node->Local();
  if (!animated.rest) animated.rest = local;
  // Changes count from the rest and not from the current place: a rest of 10 and a change of 2
  // hold the node at 12, where adding to the current place would move it on each frame. Channels
  // that the target does not use keep what the node has.
  if (target.Uses(Channel::Move)) local.position = animated.rest->position + change.position;
  if (target.Uses(Channel::Turn)) local.rotation = animated.rest->rotation * change.rotation;
  if (target.Uses(Channel::Scale)) local.scale = animated.rest->scale * change.scale;
  animated.node->SetLocal(local);
  if (target.Uses(Channel::Tint) || target.Uses(Channel::Alpha)) Paint(*animated.node, target, color);
}

void Rig::OnStateChange(const Playback::State* left, const Playback::State* entered) {
  // The pose is out of date even when events are off; only the hooks are skipped then.
  Invalidate();
  if (!events) return;
  for (const Value& hook : left->hooks) Hooks().at(hook.AsString())->OnStateLeave(animator, left->name);
  for (const Value& hook : entered->hooks) Hooks().at(hook.AsString())->OnStateEnter(animator, entered->name);
}

void Rig::OnEvent(const Event& event) {
  if (events) RunGuarded([&] { animator.GetNode().SendMessage(event.method.AsString(), event.argument); }, &animator);
}

}  // namespace engine::anim
