/*
 * Judges whether the play has reached a bad state. CheckSaves loads both saves and turns a failure
 * into a PlayError. CheckFreedom first lifts the fingers, restores the network and closes any
 * advert, then tries in turn to walk and to press something that leads on, until WalksAway sees
 * enough ground covered or the tries run out.
 */
#include <algorithm>

#include "crafting/building/build_data.h"
#include "creatures/mounts/mount_save_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/touch_stick.h"
#include "framework/config/path_data.h"
#include "framework/save/json_mangaer.h"
#include "framework/save/save_checks.h"
#include "framework/save/save_records.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

using engine::Vec2;

/// The names of the buttons by which a person expects to get on, or back to the island.
constexpr std::string_view kWaysOn[] = {"close_bt", "back_bt", "cancel_bt", "giveUp_bt", "single_bt", "continueBt"};

template <class Record>
void CheckSave(std::string_view fileName) {
  try {
    // When no record comes back there is nothing to check, and the save passes.
    if (auto record = game::JsonMangaer::LoadJsonData<Record>(fileName)) game::CheckLoaded(*record);
  } catch (const engine::DataError& error) {
    throw PlayError(fmt::format("the save {} does not load: {}", fileName, error.what()));
  }
}

}  // namespace

void Monkey::CheckSaves() const {
  CheckSave<game::SaveModuleData>(game::PathData::json_saveModuleData);
  CheckSave<game::SaveSystemData>(game::PathData::json_saveSystemData);
}

void Monkey::CheckFreedom() {
  constexpr int kMostTries = 120;
  constexpr double kReactionSeconds = 0.5;
  LetGo();
  player.Network().reachable = true;
  // Every advert ends at last.
  player.Host().Post({"ADManager", "onVideoClose", std::nullopt});
  // Each remedy is followed by another walk, so the error comes after 120 remedies and 121 failed
  // walks.
  for (int tries = 0; !WalksAway(); ++tries) {
    if (tries == kMostTries) throw PlayError("the player cannot get back to walking");
    const auto controls = Controls();
    const auto wayOn = std::ranges::find_if(controls, [](const Control& control) {
      return std::ranges::any_of(kWaysOn, [&](std::string_view name) { return control.name.ends_with(name); });
    });
    // With the stick in reach and no way on chosen, nothing is pressed; the next walk simply takes
    // another random direction.
    if (IsInTutorial() && OneIn(3)) {
      FollowTutorial();
    } else if (wayOn != controls.end() && !OneIn(4)) {
      Note(wayOn->name);
      player.TapAt(wayOn->pixel);
    } else if (!IsStickInReach()) {
      // Having to leave the game, to get on with it, is a dead end too.
      const Control control = PickControl();
      if (!control.name.ends_with("backHome_bt")) player.TapAt(control.pixel);
    }
    player.Wait(kReactionSeconds);
    if (player.GetRuntime().GetWorld().IsQuitRequested()) Restart();
  }
}

bool Monkey::WalksAway() {
  constexpr float kLeastMetres = 1;
  // A handle, because PushStick plays frames in which the node may be destroyed; it is tested
  // again afterwards.
  const engine::Handle<engine::Node> walker = engine::FindNodeWithTag("Player");
  if (!walker || !IsStickInReach()) return false;
  const engine::Vec3 start = walker->Position();
  PushStick();
  if (!walker) return false;
  const engine::Vec3 end = walker->Position();
  constexpr float kBelowTheWorld = -200;
  // Written as a negation so that a height that is not a number fails as well.
  if (!(end.y > kBelowTheWorld))
    throw PlayError(fmt::format("the player fell out of the world at {}, {}", end.x, end.z));
  Note(fmt::format("stick to ({:.1f}, {:.1f}, {:.1f})", end.x, end.y, end.z));
  // Pushing against a wall covers too little and gives false, which makes CheckFreedom try again.
  return glm::length(engine::Flat(end - start)) >= kLeastMetres;
}

bool Monkey::IsStickInReach() const {
  const auto* stick = FindStick();
  return stick && !player.WhyUntouchable(PressedNodeOf(*stick).Path());
}

}  // namespace playtest
