// The survivor out on the island: walking, gathering, fighting and taming.
#include <algorithm>

#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/scene/scene.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "playtest/hunter.h"
#include "playtest/survivor.h"
#include "progression/missions/candidates.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace playtest {
namespace {

using engine::Node;
using game::EnemyAI;
using game::GameScene;
using game::Prop3D;
using game::PropID;
using game::ThePlayer;

constexpr float kThreatMetres = 9;
constexpr float kSightMetres = 70;
constexpr float kBesideMetres = 1.5F;
/// The hit points with which he goes to face a boss.
constexpr int kWholeEnough = 70;
/// Sides from which he tries to step onto a teleport pad.
constexpr int kMostWaysOntoAPad = 6;
/// He looks after himself between legs of a walk.
constexpr double kLegSeconds = 30;
constexpr double kLookSeconds = 5;
constexpr int kMostLooks = 60;
constexpr int kMostSwings = 12;
constexpr int kMostTries = 4;
/// At the least that a liked food is worth, this many tame anything.
constexpr int kTamingFeeds = 10;

float GapTo(const Node& node) { return glm::length(engine::Flat(node.Position() - ThePlayer().GetNode().Position())); }

bool Has(const std::vector<PropID>& items, PropID item) { return std::ranges::count(items, item) > 0; }

template <class T, class Test>
T* Nearest(const Node& parent, Test passes) {
  T* nearest = nullptr;
  for (const Node* child : parent.Children()) {
    T* found = child->Get<T>();
    if (found && passes(*found) && (!nearest || GapTo(*child) < GapTo(nearest->GetNode()))) nearest = found;
  }
  return nearest;
}

int Gained(PropID item, game::PropGetType way) { return game::KnapsackManager::GetPropTypeSumCount(item, way); }

}  // namespace

EnemyAI* Survivor::Attacker() {
  using enum game::AIState;
  return Nearest<EnemyAI>(*GameScene::instance->enemyList, [](const EnemyAI& creature) {
    const bool isAngry = creature.AIState == Chase || creature.AIState == Attack;
    return isAngry && creature.IsRunning() && GapTo(creature.GetNode()) < kThreatMetres;
  });
}

void Survivor::GoTo(Node& target, const Condition& arrived) {
  int detours = 0;
  for (bool isCutShort = true; isCutShort && !arrived();) {
    FightBack();
    SeeToNeeds();
    const double legEnd = engine::GameTime() + kLegSeconds;
    isCutShort = false;
    const auto isLegOver = [&] {
      isCutShort = Attacker() || screens.IsInterrupted() || engine::GameTime() > legEnd || ThePlayer().IsDead();
      return isCutShort || arrived();
    };
    try {
      player.WalkTowards(target, isLegOver);
    } catch (const Stuck&) {
      if (detours == kMostDetours) throw;
      StepAside(detours++);
      isCutShort = true;
    }
  }
}

void Survivor::StepAside(int attempt) {
  screens.Dismiss();
  player.StepAside(attempt);
}

void Survivor::Travel(std::string_view pad) {
  const bool wasOnIsland = GameScene::instance->IsInOpenWorld();
  Node& place = player.WaitFor(fmt::format("{}/{}", GameScene::kPadParent, pad));
  Node& doorstep = place.Require("startPoint");
  const auto isAsked = [&] { return screens.IsShown("PopUpPanel"); };
  // A pad asks only when it is stepped on, so he comes at it from outside. What lies on the ground round it, as a
  // felled creature, may keep him off it: then he tries again from another side.
  GoTo(doorstep, [&] { return GapTo(doorstep) < kBesideMetres; });
  for (int tries = 0;; ++tries) {
    if (tries == kMostWaysOntoAPad) throw PlayError("cannot step onto the pad");
    FightBack();
    screens.Dismiss();
    // What waits beyond a pad from the island is a boss, so he goes through it whole, on the medicine at hand.
    for (int sips = 0; wasOnIsland && game::Progress().hpValue < kWholeEnough && sips < kMostTries &&
                       player.IsActive("GamePanel/consumable_bt");
         ++sips) {
      screens.Tap("GamePanel/consumable_bt");
      player.Wait(1);
    }
    player.WalkTowards(place, isAsked);
    if (isAsked()) break;
    StepAside(tries);
    if (isAsked()) break;
  }
  screens.Agree();
  const auto hasLanded = [&] {
    return GameScene::instance->IsInOpenWorld() != wasOnIsland && !screens.IsShown("LoadPanel");
  };
  if (!player.WaitUntil(hasLanded, kLegSeconds)) throw PlayError("the pad leads nowhere");
}

void Survivor::Gather(PropID item, int count) {
  const auto objects = game::Candidates::FindWorldObjects();
  const auto yields = [&](const Prop3D* object) {
    return object->mapAssetsGoData && Has(object->mapAssetsGoData->propArr, item);
  };
  const bool grows = std::ranges::any_of(objects, yields);
  const int goal = Gained(item, game::PropGetType::Gether) + count;
  reserved.push_back(item);
  for (int looks = 0; Gained(item, game::PropGetType::Gether) < goal;) {
    if (looks > kMostLooks) throw PlayError(fmt::format("no more {} is to be had", game::PropName(item)));
    if (!grows) {
      Loot(Fell([item](PropID kind) { return Has(game::PropData::GetZooData(kind)->propArr, item); }));
      ++looks;
      continue;
    }
    // Without the tool, he would first have to make it, and so must not need this very item for it.
    const auto canWork = [&](const Prop3D* object) {
      const auto& tools = object->mapAssetsGoData->getTool;
      if (object->IsPickedByHand() || std::ranges::any_of(tools, Owned)) return true;
      const game::MakeData* recipe = game::PropData::GetMakeData(tools.front());
      return recipe && !Has(recipe->propArr, item);
    };
    // The time that a piece costs: the walk and the work, shared among all that the object holds.
    const auto cost = [&](const Prop3D* object) {
      constexpr float kWorkMetres = 15;
      if (!yields(object) || !object->IsAvailable() || std::ranges::count(shunned, object) > 0 || !canWork(object))
        return engine::kInfinity;
      const auto& row = *object->mapAssetsGoData;
      const int pieces = row.countArr[std::ranges::find(row.propArr, item) - row.propArr.begin()];
      return (GapTo(object->GetNode()) + kWorkMetres) / static_cast<float>(pieces);
    };
    Prop3D* best = std::ranges::min(objects, {}, cost);
    if (cost(best) == engine::kInfinity) {
      player.Wait(kLookSeconds);
      ++looks;
    } else if (!Harvest(*best)) {
      shunned.emplace_back(best);
    }
  }
  reserved.pop_back();
}

bool Survivor::Harvest(Prop3D& object) {
  const auto& tools = object.mapAssetsGoData->getTool;
  const auto& hero = ThePlayer();
  for (int swings = 0; object.IsAvailable(); ++swings) {
    if (swings == kMostSwings) return false;
    if (!object.IsPickedByHand() && std::ranges::none_of(tools, Owned)) Make(tools.front(), 1);
    FightBack();
    SeeToNeeds();
    GoTo(object.GetNode(), [&] { return hero.currentProp3D == &object; });
    // What stands in the way is taken first.
    if (!hero.currentProp3D || !screens.IsShown("GamePanel/pickup_bt")) return false;
    screens.Tap("GamePanel/pickup_bt");
    player.WaitUntil([&] { return !hero.isWaitAnimFinish; }, kLookSeconds);
    screens.Close("PickupAssetsPanel");
  }
  return true;
}

void Survivor::Slay(PropID creature, int count) {
  const int goal = Gained(creature, game::PropGetType::Hunting) + count;
  while (Gained(creature, game::PropGetType::Hunting) < goal) {
    Loot(Fell([creature](PropID kind) { return kind == creature; }));
  }
}

EnemyAI& Survivor::Fell(const std::function<bool(PropID)>& isWanted) {
  const GameScene& scene = *GameScene::instance;
  // One that has gone where no way leads, as a ghost over a cliff, is left for another of its kind.
  std::vector<engine::Handle<EnemyAI>> outOfReach;
  const auto inSight = [&] {
    return Nearest<EnemyAI>(*scene.enemyList, [&](const EnemyAI& creature) {
      const bool isAlive = !creature.IsFallen() && creature.hp >= 0 && !creature.IsTamed();
      const bool isReachable =
          std::ranges::none_of(outOfReach, [&](const auto& one) { return one.Get() == &creature; });
      return isAlive && isReachable && isWanted(creature.prop) && GapTo(creature.GetNode()) < kSightMetres;
    });
  };
  for (int looks = 0; looks < kMostLooks; ++looks) {
    if (EnemyAI* prey = inSight()) {
      try {
        if (scene.IsInOpenWorld()) {
          GoTo(prey->GetNode(), [&] { return prey->IsFallen() || GapTo(prey->GetNode()) < kThreatMetres; });
        }
        Fight(*prey);
      } catch (const Stuck&) {
        if (prey->IsFallen()) return *prey;
        outOfReach.emplace_back(prey);
        continue;
      }
      return *prey;
    }
    const auto* home = Nearest<game::EnemyBorn>(*scene.enemyBornPointList, [&](const game::EnemyBorn& spawner) {
      return std::ranges::any_of(spawner.enemyBorn, isWanted, &game::EnemyCount::propID);
    });
    if (!home) break;
    GoTo(home->GetNode(), [&] { return inSight() || GapTo(home->GetNode()) < kThreatMetres; });
    player.WaitUntil([&] { return inSight() || Attacker(); }, kLookSeconds);
    FightBack();
    SeeToNeeds();
  }
  throw PlayError("no such creature turns up");
}

void Survivor::Fight(EnemyAI& creature) {
  while (!creature.IsFallen()) {
    // His weapon may break in the middle of it.
    Equip();
    // A boss only calls new helpers, so they are not worth the time.
    EnemyAI* attacker = GameScene::instance->IsInOpenWorld() ? Attacker() : nullptr;
    const bool isInTheWay = attacker && GapTo(attacker->GetNode()) < GapTo(creature.GetNode()) - kBesideMetres;
    Hunter(player, isInTheWay ? *attacker : creature).Hunt(1);
  }
}

void Survivor::FightBack() {
  while (EnemyAI* attacker = Attacker()) Fight(*attacker);
}

bool Survivor::StandOver(EnemyAI& creature, std::string_view button) {
  const auto isOffered = [&] { return ThePlayer().currentEnemy == &creature && screens.IsShown(button); };
  // A flyer has to come down first.
  player.WaitUntil(isOffered, 1);
  FightBack();
  GoTo(creature.GetNode(), [&] { return isOffered() || GapTo(creature.GetNode()) < kBesideMetres; });
  return player.WaitUntil(isOffered, 1);
}

void Survivor::Loot(EnemyAI& creature) {
  for (int tries = 0; tries < kMostTries && creature.CheckZooKnapsack(); ++tries) {
    if (!StandOver(creature, "GamePanel/pickup_bt")) return;
    MakeRoom();
    screens.Tap("GamePanel/pickup_bt");
    // Whatever grows within reach is picked first.
    if (!player.WaitUntil([&] { return screens.IsShown("PickupAssetsPanel"); }, 1)) continue;
    screens.Tap("PickupAssetsPanel/getAllButton");
    screens.Close("PickupAssetsPanel");
  }
}

void Survivor::Tame(PropID creature, PropID food) {
  reserved.push_back(food);
  const int before = Gained(creature, game::PropGetType::Tame);
  for (int tries = 0; Gained(creature, game::PropGetType::Tame) == before; ++tries) {
    if (tries == kMostTries) throw PlayError(fmt::format("{} cannot be tamed", game::PropName(creature)));
    Obtain({food}, {kTamingFeeds});
    if (!StandOver(Fell([creature](PropID kind) { return kind == creature; }), "GamePanel/tame_bt")) continue;
    screens.Open("GamePanel/tame_bt", "TameZooPanel");
    // The panel closes by itself when the creature gets up or is finished in the meantime.
    const auto isFeeding = [&] {
      return Gained(creature, game::PropGetType::Tame) == before && screens.IsShown("TameZooPanel");
    };
    for (int feeds = 0; feeds < kTamingFeeds && isFeeding(); ++feeds) {
      screens.Select("TameZooPanel/KnapsackList", food);
      screens.Tap("TameZooPanel/cancel_bt");
      screens.Tap("TameZooPanel/okButton");
    }
    player.Wait(1);
    screens.Close("TameZooPanel");
  }
  reserved.pop_back();
}

}  // namespace playtest
