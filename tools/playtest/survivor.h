#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/items/prop_id.h"
#include "playtest/screens.h"

namespace game {
class EnemyAI;
class Prop3D;
struct MakeData;
}  // namespace game

namespace playtest {

/// Plays like someone who knows the island and the recipes. Told what to get, he first gets what it takes. On the way
/// he eats, drinks, heals, wears the best that he owns and fights back; he buys only food, water and medicine.
/// He looks at the game's state to decide, but acts by touches alone, and watches no video.
class Survivor {
 public:
  using PropID = game::PropID;

  explicit Survivor(Player& player) : player(player), screens(player) {}

  // survivor_world.cpp
  /// Takes that many more from the nearest plants, rocks and trees, or else from creatures.
  void Gather(PropID item, int count);
  /// Fells and loots that many.
  void Slay(PropID creature, int count);
  void Tame(PropID creature, PropID food);
  /// Steps on the teleport pad and agrees to go.
  void Travel(std::string_view pad);

  // survivor_camp.cpp
  /// Makes that many more, by hand or where the recipe says.
  void Make(PropID product, int count);
  /// Makes the building and puts it down in the yard, buys a farm plot, or upgrades the pen.
  void Build(PropID building);

  // survivor_needs.cpp
  /// Buys until he has that many, and keeps them as his quick item.
  void Stock(PropID medicine, int count);
  /// Fails unless the main missions up to that one have been reached; claims their rewards. A reward waits while he
  /// is in a fight, so he fights back meanwhile.
  void ExpectMission(int id);

 private:
  using Condition = std::function<bool()>;

  static constexpr int kMostDetours = 8;

  static int Owned(PropID item);

  /// Walks until `arrived` holds or he is as near as he can get, seeing to his needs and his attackers on the way.
  void GoTo(engine::Node& target, const Condition& arrived);
  /// Walks a few steps, in another direction at each attempt, to get round fallen creatures and buildings.
  void StepAside(int attempt);
  bool Harvest(game::Prop3D& object);
  game::EnemyAI& Fell(const std::function<bool(PropID)>& isWanted);
  void Fight(game::EnemyAI& creature);
  void FightBack();
  /// The nearest creature that makes for him or strikes at him, if any is near.
  static game::EnemyAI* Attacker();
  bool StandOver(game::EnemyAI& creature, std::string_view button);
  void Loot(game::EnemyAI& creature);

  /// Gathers or makes until the pocket holds all of these at once.
  void Obtain(const std::vector<PropID>& items, const std::vector<int>& counts, int times = 1);
  void MakeByHand(PropID product, int count);
  void Produce(const game::MakeData& recipe, int count);
  void Visit(std::string_view building);
  void Place(PropID building);

  void SeeToNeeds();
  void Equip();
  void Refresh();
  void MakeRoom();
  void Buy(PropID item);
  /// Selects the item on the knapsack screen, which it leaves open.
  void TakeOut(PropID item);

  Player& player;
  Screens screens;
  /// What he is collecting, and so neither eats nor throws away.
  std::vector<PropID> reserved;
  /// Objects that he could not get at.
  std::vector<engine::Handle<game::Prop3D>> shunned;
};

}  // namespace playtest
