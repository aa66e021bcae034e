/*
 * Draws one weighted habit at a time, from a generator started with the player's own seed, and
 * carries it out as touches, keys, host messages, network switches or restarts. Between habits it
 * lets a random time pass, restarts the game after a quit request, and at intervals checks the
 * saves and whether the player can still walk. Many habits aim through PickControl, which lists
 * what a touch would reach and counts what it picks. Note keeps the latest deeds, and Play adds
 * them and the seed to a PlayError on its way out.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/touch_stick.h"
#include "framework/save/data_manager.h"
#include "playtest/follower.h"
#include "progression/tutorial/guidance_mananger.h"

namespace playtest {
namespace {

using engine::Key;
using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

constexpr double kSecondsBetweenSaveChecks = 5;
constexpr double kSecondsBetweenFreedomChecks = 60;
constexpr std::size_t kDeedsRemembered = 12;
constexpr int kFingers = 4;
constexpr Key kKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::J, Key::V, Key::Escape, Key::Return, Key::Backspace};

bool TakesTouches(const Node& node) {
  return node.Get<engine::ui::ClickHandler>() || node.Get<engine::ui::PressHandler>() ||
         node.Get<engine::ui::DragHandler>();
}

// A parent is visited before its children, and an inactive node is passed over with everything
// below it.
void ForEachActive(const std::vector<Node*>& nodes, const std::function<void(Node&)>& visit) {
  for (Node* node : nodes) {
    if (!node->IsActiveInScene()) continue;
    visit(*node);
    ForEachActive(node->Children(), visit);
  }
}

}  // namespace

Monkey::Monkey(Player& player) : player(player), random(player.Seed()) {}

void Monkey::Play(double seconds) {
  const double start = player.SecondsPlayed();
  double savesChecked = start;
  double freedomChecked = start;
  try {
    while (player.SecondsPlayed() - start < seconds) {
      Act();
      // One time in three no frame passes here: a wait of 0 s rounds to 0 frames and returns
      // before any step.
      player.Wait(OneIn(3) ? 0 : random.Float(0, 0.5F));
      // SecondsPlayed runs on over restarts, so the start and the two check times stay valid in
      // the new game.
      if (player.GetRuntime().GetWorld().IsQuitRequested()) Restart();
      if (player.SecondsPlayed() - savesChecked > kSecondsBetweenSaveChecks) {
        CheckSaves();
        savesChecked = player.SecondsPlayed();
      }
      if (player.SecondsPlayed() - freedomChecked > kSecondsBetweenFreedomChecks) {
        CheckFreedom();
        // The check plays frames of its own, so the clock is read again to leave a full interval
        // until the next one.
        freedomChecked = player.SecondsPlayed();
      }
    }
    // These run even after a play shorter than either interval. The walk comes first, so that the
    // saves are read after whatever it made the game write.
    CheckFreedom();
    CheckSaves();
  } catch (const PlayError& error) {
    throw PlayError(fmt::format("seed {}, after {:.1f} s: {} (last: {})", player.Seed(), player.SecondsPlayed() - start,
                                error.what(), fmt::join(lastDeeds, ", ")));
  }
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  // The weights are relative and add up to 993, so TapControl gets about two draws in five and
  // Restart two in 993.
  static constexpr Habit kHabits[] = {
      {400, &Monkey::TapControl},    {60, &Monkey::TapRepeatedly}, {60, &Monkey::TapTwoAtOnce},
      {50, &Monkey::TapAnywhere},    {70, &Monkey::DragControl},   {40, &Monkey::DragAnywhere},
      {60, &Monkey::UseSpareFinger}, {40, &Monkey::PushStick},     {40, &Monkey::UseKey},
      {40, &Monkey::Travel},         {30, &Monkey::Fight},         {15, &Monkey::FollowTutorial},
      {70, &Monkey::AnswerAdvert},   {8, &Monkey::SwitchNetwork},  {8, &Monkey::Idle},
      {2, &Monkey::Restart}};
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  int draw = random.Int(0, total);
  for (const Habit& habit : kHabits) {
    // The draw is used up weight by weight: 430 leaves 30 after TapControl, then -30, so
    // TapRepeatedly runs. As the draw stays below the total, some habit always takes it.
    if ((draw -= habit.weight) < 0) return (this->*habit.act)();
  }
}

void Monkey::TapControl() { player.TapAt(PickControl().pixel); }

void Monkey::TapRepeatedly() {
  // Picked once, so the later taps land on the same spot even when the first has changed what lies
  // there.
  const Vec2 pixel = PickControl().pixel;
  for (int left = random.Int(2, 5); left > 0; --left) {
    player.TapAt(pixel);
    player.Wait(random.Float(0, 0.15F));
  }
}

void Monkey::TapTwoAtOnce() {
  const Vec2 pixels[] = {PickControl().pixel, PickControl().pixel};
  engine::Input& input = engine::Platform::Current().GetInput();
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Pushed without a frame of its own; the step inside the Touch below then delivers both
    // fingers together, unless that Touch first has to wait for held touches.
    input.Push(engine::TouchEvent{phase, 0, pixels[0]});
    player.Touch(phase, 1, pixels[1]);
  }
}

void Monkey::TapAnywhere() { player.TapAt(AnyPixel()); }

void Monkey::DragControl() {
  const Vec2 from = PickControl().pixel;
  const Vec2 to = PickControl().pixel;
  player.Drag(from, to, random.Float(0, 0.6F));
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPixel();
  const Vec2 to = AnyPixel();
  player.Drag(from, to, random.Float(0, 0.6F));
}

// Leaves fingers down from one habit to the next, so that other deeds happen while something is
// held. FreeFinger works round them, and LetGo lifts them where a clear screen is needed.
void Monkey::UseSpareFinger() {
  const auto& touches = engine::GetInput().Touches();
  if (touches.empty() || (std::ssize(touches) < kFingers && OneIn(4))) {
    const Vec2 pixel = PickControl().pixel;
    player.Touch(TouchPhase::Began, player.FreeFinger(), pixel);
    if (OneIn(2)) player.Touch(TouchPhase::Moved, touches.back().fingerId, AnyPixel());
    return;
  }
  // A copy, since the Touch calls below run a frame, in which the list of touches can change.
  const engine::Touch touch = AnyOf(touches);
  if (OneIn(3)) return player.Touch(TouchPhase::Moved, touch.fingerId, PickControl().pixel);
  player.Touch(TouchPhase::Ended, touch.fingerId, touch.position);
}

void Monkey::PushStick() {
  const auto* stick = FindStick();
  if (!stick) return;
  const Vec2 from = CenterOf(PressedNodeOf(*stick));
  // Normalizing leaves only the direction of the random point. The finger then goes two radii out:
  // with a radius of 50 it ends 100 from the centre.
  const Vec2 to = from + glm::normalize(random.InsideUnitCircle()) * stick->radius * 2.0F;
  const int finger = player.FreeFinger();
  player.Touch(TouchPhase::Began, finger, from);
  player.Touch(TouchPhase::Moved, finger, to);
  player.Wait(random.Float(0.3F, 2));
  player.Touch(TouchPhase::Ended, finger, to);
}

void Monkey::UseKey() {
  const Key key = AnyOf(kKeys);
  // The key stays down during the tap and the typing, so both are also tried with a key held.
  player.Key(key, true);
  if (OneIn(2)) TapControl();
  if (OneIn(4)) player.Type(std::to_string(random.Int(-9, 99999)));
  player.Key(key, false);
}

void Monkey::Travel() {
  constexpr float kRange = 60;
  const Node* walker = engine::FindNodeWithTag("Player");
  if (!walker || !IsStickInReach()) return;
  // Drawn by name first, or it would hardly ever go to anything but a tree.
  std::map<std::string, Node*> nearest;
  const auto gap = [walker](const Node& node) { return glm::distance(node.Position(), walker->Position()); };
  ForEachActive(engine::World::Current().Roots(), [&](Node& node) {
    if (!node.Get<engine::Collider>() || node.IsUnder(*walker) || gap(node) > kRange) return;
    // The first node of a name finds a null entry that the lookup has just made; later ones
    // replace it only when nearer.
    Node*& best = nearest[node.Name()];
    if (!best || gap(node) < gap(*best)) best = &node;
  });
  if (nearest.empty()) return;
  // With fifty trees and one chest in range, each of the two names has an even chance. The map is
  // sorted by name, which keeps the draw repeatable for a seed.
  Node& target = *std::next(nearest.begin(), random.Int(0, static_cast<int>(nearest.size())))->second;
  Note("walk to " + target.Name());
  const double end = player.SecondsPlayed() + random.Float(2, 12);
  Attempt([&] { player.WalkTowards(target, [&] { return player.SecondsPlayed() > end; }); });
}

void Monkey::Fight() {
  if (!IsStickInReach()) return;
  Note("fight");
  for (int left = random.Int(1, 10); left > 0; --left) {
    player.Key(Key::J, true);
    player.Key(Key::J, false);
    player.Wait(random.Float(0, 0.6F));
  }
}

void Monkey::FollowTutorial() {
  constexpr double kPatienceSeconds = 20;
  if (!IsInTutorial()) return;
  Note("follow the tutorial");
  // A finger left down by an earlier habit would mix with the touches of the follower.
  LetGo();
  Attempt([&] { Follower(player).ReachStep(game::Progress().guideStep + 1, kPatienceSeconds); });
}

bool Monkey::IsInTutorial() const { return player.IsActive("GamePanel") && game::GuidanceMananger::Running(); }

void Monkey::AnswerAdvert() {
  static constexpr const char* kAnswers[] = {"onVideoComplete", "onVideoComplete", "onVideoFailed",
                                             "onVideoClose",    "onVideoShow",     "HideInsert"};
  // The calls gathered so far are dropped unread: the answers go out whether or not an advert was
  // asked for, and one time in three another follows.
  player.Host().TakeCalls();
  do {
    const char* answer = AnyOf(kAnswers);
    Note(answer);
    player.Host().Post({"ADManager", answer, std::nullopt});
  } while (OneIn(3));
}

void Monkey::SwitchNetwork() {
  player.Network().reachable = !OneIn(3);
  Note(player.Network().reachable ? "network on" : "network off");
}

void Monkey::Idle() { player.Wait(random.Float(1, 8)); }

void Monkey::Restart() {
  using namespace std::chrono_literals;
  // Only the device's clock moves by these; no frames are played for them. The negative one sets
  // the clock back by more than a day.
  static constexpr std::chrono::seconds kPauses[] = {0s, 10min, 25h, -25h, 1000h};
  Note("restart");
  player.Restart(AnyOf(kPauses));
  // Starting loads the scene without running a frame, so a fault raised while loading comes to
  // light in this step.
  player.Step();
}

std::vector<Monkey::Control> Monkey::Controls() const {
  std::vector<Control> controls;
  ForEachActive(engine::World::Current().Roots(), [&](const Node& node) {
    if (!node.Get<engine::ui::Rect>() || !TakesTouches(node)) return;
    const Vec2 center = CenterOf(node);
    if (!engine::Box2{Vec2(0), engine::ScreenSize()}.Contains(center)) return;
    // The node found at the centre may be a part of the control, such as its label. Anything else
    // there means that the control is covered, and it is left out.
    const Node* reached = engine::ui::NodeAt(center);
    if (reached && reached->IsUnder(node)) controls.push_back({node.Path(), center});
  });
  return controls;
}

Monkey::Control Monkey::PickControl() {
  constexpr int kCandidates = 3;
  std::vector<Control> controls = Controls();
  // Starting over would soon throw away the save that it was given to explore.
  if (player.IsActive("MenuPanel/continueBt") && !OneIn(50)) {
    std::erase_if(controls, [](const Control& control) { return control.name.ends_with("newGameBt"); });
  }
  if (controls.empty()) return {"", AnyPixel()};
  // Looks before it reads, because indexing would add an entry for a control that was never
  // picked, and ControlsTapped reports the size of this map.
  const auto count = [this](const Control& control) { return taps.contains(control.name) ? taps[control.name] : 0; };
  Control control = AnyOf(controls);
  // Keeps the least used of three draws, the earlier one on a tie: counts of 7, 2 and 2 give the
  // second. The same control may be drawn twice.
  for (int i = 1; i < kCandidates; ++i) control = std::ranges::min(control, AnyOf(controls), {}, count);
  ++taps[control.name];
  Note(control.name);
  return control;
}

Vec2 Monkey::AnyPixel() { return Vec2{random.Float(), random.Float()} * engine::ScreenSize(); }

void Monkey::Attempt(const std::function<void()>& errand) {
  const int faults = engine::FaultCount();
  try {
    errand();
  } catch (const PlayError& error) {
    // A changed fault count means that the game itself went wrong during the errand, whatever the
    // error says, so it must not be swallowed.
    if (engine::FaultCount() != faults) throw;
    Note(error.what());
  }
}

void Monkey::LetGo() {
  // Walks over a copy, as each Touch runs a frame that can change the list. Touches that have
  // already ended are still listed for a while and need no second end.
  for (const engine::Touch& touch : std::vector(engine::GetInput().Touches())) {
    if (touch.phase != TouchPhase::Ended) player.Touch(TouchPhase::Ended, touch.fingerId, touch.position);
  }
}

void Monkey::Note(std::string deed) {
  if (lastDeeds.size() == kDeedsRemembered) lastDeeds.erase(lastDeeds.begin());
  lastDeeds.push_back(std::move(deed));
}

}  // namespace playtest
