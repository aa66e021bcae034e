/*
 * Runs the one world: its clock, the order of work in a frame, and the destruction of what has
 * been marked to go. `Step` advances the clock, then alternates turns of the installed systems
 * with component callbacks, and destroys the doomed only after them. The lists of waiting
 * components and nodes hold handles, tested before use because a callback can destroy what a later
 * entry points to. The free functions look up nodes from the roots and report faults.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scheduler.h"
#include "engine/scene/type_name.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(std::uint64_t seed) : random(seed), scheduler(std::make_unique<Scheduler>(time)) {
  if (current) throw std::logic_error("there can be only one world at a time");
  current = this;
}

World::~World() {
  // `RunGuarded` lets `DataError` through, and an exception that left a destructor would end the
  // program.
  try {
    DestroyRoots(false);
    DestroyRoots(true);
  } catch (const DataError& error) {
    ReportFault(error.what());
  }
  // Systems go from the last installed to the first. `current` is cleared after them, so their
  // destructors can still call `World::Current`.
  scheduler.reset();
  while (!systems.empty()) systems.pop_back();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no world is running");
  return *current;
}

void World::Step(float realSeconds) {
  ++time.frame;
  time.realDelta = realSeconds;
  time.real += realSeconds;
  time.delta = realSeconds * time.scale;
  time.now += time.delta;
  inFrame = true;

  RunPhase(Phase::Platform);
  RunPhase(Phase::Input);
  RunFirstFrames();
  RunPhysicsSteps();
  RunPhase(Phase::Interpolation);
  Visit(&ComponentType::hasFrame, &Component::OnFrame);
  scheduler->RunDue();
  // What woke during this frame is not drawn before its first frame.
  RunFirstFrames();
  RunPhase(Phase::Navigation);
  RunPhase(Phase::Animation);
  Visit(&ComponentType::hasAfterFrame, &Component::OnAfterFrame);
  RunPhase(Phase::Presentation);
  RunPhase(Phase::Drawing);
  scheduler->RunEndOfFrame();
  DestroyDoomed();

  // Stopped components leave the list only here, since `Visit` walks it by index during the frame.
  std::erase_if(recurring, [](const Handle<Component>& component) {
    if (component) component->listed = component->running;
    return !component || !component->listed;
  });
  inFrame = false;
  AdvanceSceneLoad();
}

void World::RunPhase(Phase phase) {
  // A system may install another through `Get`. Indexing survives the growth of the vector, and
  // the newcomer still gets this phase.
  for (std::size_t i = 0; i < systems.size(); ++i) RunGuarded([&] { systems[i].system->Run(phase); });
}

void World::RunFirstFrames() {
  for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
    Component* component = awaitingFirstFrame[i];
    if (!component || !component->running || component->hadFirstFrame) continue;
    // Set before the call, so a second entry for the same component is skipped.
    component->hadFirstFrame = true;
    component->RunCallback(&Component::OnFirstFrame);
  }
  awaitingFirstFrame.clear();
}

void World::RunPhysicsSteps() {
  // During physics steps `delta` is the step's length; the frame's own is put back below.
  const float frameSeconds = std::exchange(time.delta, Time::kPhysicsStep);
  // Time short of a whole step is carried over: a frame of 0.05 s with nothing carried runs two
  // steps, keeps 0.01 and sets `stepFraction` to 0.5.
  for (unsteppedSeconds += frameSeconds; unsteppedSeconds >= Time::kPhysicsStep;
       unsteppedSeconds -= Time::kPhysicsStep) {
    Visit(&ComponentType::hasPhysicsStep, &Component::OnPhysicsStep);
    RunPhase(Phase::Physics);
  }
  time.delta = frameSeconds;
  time.stepFraction = static_cast<float>(unsteppedSeconds) / Time::kPhysicsStep;
}

void World::Visit(bool ComponentType::*has, void (Component::*callback)()) {
  for (std::size_t i = 0; i < recurring.size(); ++i) {
    Component* component = recurring[i];
    if (component && component->type->*has && component->running && component->hadFirstFrame)
      component->RunCallback(callback);
  }
}

void World::DestroyDoomed() {
  // Each batch is taken out of its list first, so anything doomed while it is destroyed lands in
  // an empty list and gets another round.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) component->GetNode().Remove(*component);
    }
    for (const auto& node : std::exchange(doomedNodes, {})) {
      if (node) node->DestroyNow();
    }
  }
}

// All are disabled before any is destroyed, so that their last callbacks still find each other.
void World::DestroyRoots(bool includePersistent) {
  // Repeats until no root qualifies, as the last callbacks may add new roots.
  while (true) {
    std::vector<Handle<Node>> leaving;
    std::vector<Handle<Component>> affected;
    for (Node* root : roots) {
      if (root->persistent && !includePersistent) continue;
      leaving.emplace_back(root);
      root->dormant = true;
      root->SpreadActive(affected);
    }
    if (leaving.empty()) return;
    Node::Settle(affected);
    for (const auto step : {&Node::Retire, &Node::Free}) {
      for (Node* root : leaving) {
        if (root) (root->*step)();
      }
    }
  }
}

void World::Quit() {
  while (!quitListeners.empty()) {
    // Taken off the list before it runs, so a listener that calls `Quit` again is not run twice.
    const auto listener = std::move(quitListeners.back());
    quitListeners.pop_back();
    RunGuarded(listener);
  }
}

System* World::FindSystem(std::type_index type) const {
  for (const auto& installed : systems) {
    if (installed.type == type) return installed.system.get();
  }
  return nullptr;
}

void World::ThrowMissingSystem(const std::type_info& type) {
  throw std::logic_error(TypeName(type) + " has not been installed");
}

Node* FindNode(std::string_view nameOrPath) {
  const auto first = nameOrPath.substr(0, nameOrPath.find('/'));
  // "Hud/Bar/Fill" splits into "Hud" and "Bar/Fill"; a bare name leaves ".". A node named "Hud"
  // without that path below it is passed over.
  const auto rest = first.size() < nameOrPath.size() ? nameOrPath.substr(first.size() + 1) : ".";
  const Node* start = FindNearest(World::Current().Roots(), false,
                                  [&](const Node& node) { return node.Name() == first && node.Find(rest); });
  return start ? start->Find(rest) : nullptr;
}

Node& RequireNode(std::string_view nameOrPath) {
  Node* node = FindNode(nameOrPath);
  if (!node) throw std::out_of_range(fmt::format("the scene has no active node \"{}\"", nameOrPath));
  return *node;
}

Node* FindNodeWithTag(std::string_view tag) {
  return FindNearest(World::Current().Roots(), false, [tag](const Node& node) { return node.Tag() == tag; });
}

void ReportFault(const std::exception& error, const Component* culprit) {
  if (!culprit) return ReportFault(error.what());
  ReportFault(fmt::format("{} on {}: {}", TypeName(typeid(*culprit)), culprit->GetNode().Path(), error.what()));
}

}  // namespace engine
