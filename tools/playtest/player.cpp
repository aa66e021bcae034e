/*
 * Runs the game on a scripted device and plays it frame by frame. Each input is pushed to the
 * platform and followed by one Step, which counts the frame, looks for new faults and then calls
 * everyFrame. Waits are made of the same steps, so a fault surfaces from whatever action was under
 * way. Nodes are looked up again by path when needed, since any frame may remove them. The host
 * and network pointers lead into the current device and are replaced at each Start.
 */
#include "playtest/player.h"

#include <algorithm>
#include <cmath>

#include "app/components.h"
#include "engine/core/text.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"

namespace playtest {
namespace {

using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

constexpr double kTapPatienceSeconds = 10;

Node* FindAmong(const std::vector<Node*>& nodes, std::string_view name) {
  if (name.starts_with('#')) {
    // Text after the # that is not a number becomes -1 and so finds nothing, like an index past
    // the end.
    const int index = engine::ParseInt(name.substr(1)).value_or(-1);
    return index >= 0 && index < std::ssize(nodes) ? nodes[index] : nullptr;
  }
  const auto named = [name](const Node& node) { return node.Name() == name; };
  // Two searches, so that an active node deep down wins over an inactive one of the same name
  // nearer the top.
  Node* active = engine::FindNearest(nodes, false, named);
  return active ? active : engine::FindNearest(nodes, true, named);
}

// One running group that is not interactable is enough, however far up; an interactable group
// below it does not lift the ban.
bool IsDeaf(const Node* node) {
  if (!node) return false;
  const auto* group = node->Get<engine::ui::Group>();
  return (group && group->IsRunning() && !group->interactable) || IsDeaf(node->Parent());
}

}  // namespace

Player::Player(Options given) : options(std::move(given)) {
  // The folder belongs to the player and not to the runtime, so a restart finds the same data.
  // Declared before the runtime, it is also destroyed after it.
  if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.emplace().Path();
  game::RegisterGameComponents();
  Start();
}

Player::~Player() = default;

void Player::Start() {
  // Taken before anything is loaded, so that faults raised during loading count as new at the next
  // check.
  knownFaults = engine::FaultCount();
  engine::Device device = engine::MakeScriptedDevice(options.dataFolder, options.now);
  device.settings = engine::LoadSettings(options.settingsFile);
  device.screenSize = options.screenSize;
  // The raw pointers are taken before the device is moved into the runtime; the move passes on
  // ownership and leaves the objects where they are.
  host = static_cast<engine::ScriptedHost*>(device.host.get());
  host->answers["getGGtype"] = options.strategy;
  network = static_cast<engine::OfflineNetwork*>(device.network.get());
  runtime = std::make_unique<engine::Runtime>(std::move(device), options.seed);
  if (!options.scene.empty()) runtime->GetWorld().LoadScene(options.scene);
}

void Player::Quit() {
  if (!runtime) return;
  runtime->GetWorld().Quit();
  runtime.reset();
  // Checked after the runtime is gone, so that faults raised while closing count too. If this
  // throws during a Restart, no new game is started.
  CheckFaults();
}

void Player::Restart(std::chrono::seconds pause) {
  // The clock has to be read before Quit takes the runtime away. When the game has already quit,
  // the pause is not applied and the old start time is used again.
  if (runtime)
    options.now = engine::DateTime::FromUtc(engine::Platform::Current().GetCalendar().LocalNow().AsUtc() + pause);
  Quit();
  Start();
}

void Player::CheckFaults() {
  // Stores the new count while comparing the old one, so a fault is reported once: with 3 known
  // and 5 now it throws, and the next call passes.
  if (std::exchange(knownFaults, engine::FaultCount()) != engine::FaultCount()) {
    throw PlayError("the game reported a fault; see standard error");
  }
}

void Player::Step() {
  runtime->Step();
  ++framesPlayed;
  CheckFaults();
  if (everyFrame) everyFrame();
}

void Player::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& done, double seconds) {
  // The condition is asked before the first frame and again after the last: three frames mean up
  // to four questions, and 0 s means one question and no frame.
  for (auto frames = std::llround(seconds / engine::Runtime::kFrameSeconds); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

bool Player::IsActive(std::string_view path) const {
  const Node* node = Find(path);
  return node && node->IsActiveInScene();
}

Node& Player::WaitFor(std::string_view path, double seconds) {
  if (!WaitUntil([&] { return IsActive(path); }, seconds)) {
    throw PlayError(fmt::format("{} {} after {} s", path, Find(path) ? "is still hidden" : "does not exist", seconds));
  }
  return *Find(path);
}

Node* Player::Find(std::string_view path) const {
  Node* node = nullptr;
  for (const auto name : engine::Split(path, '/')) {
    node = FindAmong(node ? node->Children() : runtime->GetWorld().Roots(), name);
    if (!node) break;
  }
  return node;
}

std::optional<std::string> Player::WhyUntouchable(std::string_view path) const {
  const Node* node = Find(path);
  if (!node) return "does not exist";
  if (!node->IsActiveInScene()) return "is hidden";
  const Vec2 center = CenterOf(*node);
  if (!engine::Box2{Vec2(0), engine::ScreenSize()}.Contains(center)) return "is off the screen";
  if (engine::ui::UiSystem::Current().AreTouchesHeld()) return "is held back, since a panel has just gone";
  const Node* reached = engine::ui::NodeAt(center);
  if (!reached) return "takes no touches";
  if (!reached->IsUnder(*node)) return "is covered by " + reached->Path();
  // Asked of the node that was reached, so that a group between it and the named node counts as
  // well.
  if (IsDeaf(reached)) return "ignores touches";
  return std::nullopt;
}

void Player::Tap(std::string_view path) {
  TapUnless(path, [] { return false; });
}

bool Player::TapUnless(std::string_view path, const std::function<bool()>& isPointless) {
  // A person does not aim at a button that is still flying in.
  constexpr float kRestingPixels = 3;
  std::optional<Vec2> center;
  const auto ready = [&] {
    // Compares the centre with that of the previous frame, and forgets it while the node is
    // untouchable. With centres 100, 140 and 142 pixels along, the second is still moving and the
    // third is at rest.
    const auto before =
        std::exchange(center, WhyUntouchable(path) ? std::nullopt : std::optional(CenterOf(*Find(path))));
    return before && center && glm::distance(*before, *center) <= kRestingPixels;
  };
  if (!WaitUntil([&] { return isPointless() || ready(); }, kTapPatienceSeconds)) {
    throw PlayError(fmt::format("{} {}", path, WhyUntouchable(path).value_or("keeps moving")));
  }
  // No frame has passed since the wait ended, so this tells which of the two conditions ended it.
  if (isPointless()) return false;
  TapAt(*center);
  return true;
}

void Player::TapAt(Vec2 pixel) {
  const int finger = FreeFinger();
  Touch(TouchPhase::Began, finger, pixel);
  Touch(TouchPhase::Ended, finger, pixel);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  const int finger = FreeFinger();
  // At least one frame, so that a drag of 0 s still moves to its end and the division below is
  // never by zero.
  const auto frames = std::max(1L, std::lround(seconds / engine::Runtime::kFrameSeconds));
  Touch(TouchPhase::Began, finger, from);
  for (long i = 1; i <= frames; ++i) {
    Touch(TouchPhase::Moved, finger, engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Touch(TouchPhase::Ended, finger, to);
}

int Player::FreeFinger() const {
  const auto isDown = [](int finger) {
    return std::ranges::any_of(engine::GetInput().Touches(), [finger](const engine::Touch& touch) {
      return touch.fingerId == finger && touch.phase != TouchPhase::Ended;
    });
  };
  int finger = 0;
  while (isDown(finger)) ++finger;
  return finger;
}

void Player::Touch(TouchPhase phase, int finger, Vec2 pixel) {
  constexpr double kLongestHold = 1;
  if (phase == TouchPhase::Began) {
    // The result is ignored: after one second the finger comes down even if touches are still
    // held. Moves and ends do not wait.
    WaitUntil([] { return !engine::ui::UiSystem::Current().AreTouchesHeld(); }, kLongestHold);
  }
  Send(engine::TouchEvent{phase, finger, pixel});
}

void Player::TapHastilyAt(Vec2 pixel) {
  const int finger = FreeFinger();
  Send(engine::TouchEvent{TouchPhase::Began, finger, pixel});
  Send(engine::TouchEvent{TouchPhase::Ended, finger, pixel});
}

void Player::Key(engine::Key key, bool down) { Send(engine::KeyEvent{key, down}); }

void Player::Type(std::string text) { Send(engine::TextEvent{std::move(text)}); }

void Player::Send(engine::InputEvent event) {
  engine::Platform::Current().GetInput().Push(std::move(event));
  Step();
}

void Player::Shot(const std::filesystem::path& file) {
  if (!runtime->Capture().SavePng(file)) throw PlayError("cannot write " + file.string());
}

Vec2 CenterOf(const Node& node) {
  const auto* rect = node.Get<engine::ui::Rect>();
  return rect ? rect->ScreenBox().Center() : Vec2(node.Position());
}

}  // namespace playtest
