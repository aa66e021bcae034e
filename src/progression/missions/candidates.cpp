/*
 * Gathers the nodes that a marker could point to and picks the best one for the player. The Add
 * methods append to one shared list, each node with a yield, and may be combined freely.
 * NearestToPlayer then weighs distance against yield and favours the node that is already marked.
 */
#include "progression/missions/candidates.h"

#include <algorithm>

#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/scene/scene.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Handle;
using engine::Node;

namespace {

constexpr float kFarthest = 10000;
/// A walk towards a clump that gives much passes bushes that give little, each nearer for a moment: the marked one
/// counts its distance at this share, so that the marker does not hop between them.
constexpr float kHeldShare = 0.5F;

}  // namespace

std::vector<Handle<Prop3D>> Candidates::FindWorldObjects() {
  const auto objects = GameScene::instance->prop3D->GetAllInChildren<Prop3D>(true);
  // The list holds handles because objects can disappear while it is kept; AddWorldObjects tests
  // each one before use.
  return {objects.begin(), objects.end()};
}

void Candidates::Add(Node* node, float yield) {
  // The yield is a divisor later. The floor of 1 rules out a division by zero and keeps a poor
  // yield from making a node seem farther.
  if (node) nodes.push_back({node, std::max(yield, 1.0F)});
}

void Candidates::AddWorldObjects(const std::vector<Handle<Prop3D>>& objects,
                                 const std::function<bool(const Prop3D&)>& passes,
                                 const std::function<float(const Prop3D&)>& yield) {
  for (const Prop3D* object : objects) {
    if (object && object->IsAvailable() && passes(*object)) Add(&object->GetNode(), yield ? yield(*object) : 1);
  }
}

void Candidates::AddLiveCreatures(const CreatureTest& passes) {
  for (Node* node : GameScene::instance->enemyList->Children()) {
    // The body of a tamed creature waits in this list too.
    const auto* creature = node->Get<EnemyAI>();
    if (creature && !creature->IsFallen() && passes(*creature)) Add(node);
  }
}

void Candidates::AddFallenCreatures(const CreatureTest& passes) {
  for (Node* node : GameScene::instance->dieList->Children()) {
    const auto* creature = node->Get<EnemyAI>();
    if (creature && passes(*creature)) Add(node);
  }
}

void Candidates::AddSpawners(const std::function<bool(PropID)>& passes) {
  for (const EnemyBorn* spawner : GameScene::instance->enemyBornPointList->GetAllInChildren<EnemyBorn>()) {
    // The test is applied to the propID of each entry. A spawner with several matching kinds is
    // still added once.
    if (std::ranges::any_of(spawner->enemyBorn, passes, &EnemyCount::propID)) Add(&spawner->GetNode());
  }
}

void Candidates::AddPlacedBuildings(PropID building) {
  // The node is looked up on first use and again if it has gone. Without it no building is added.
  if (!buildings) buildings = engine::FindNode("Buildings");
  if (!buildings) return;
  const std::string name = PropName(building);
  for (Node* node : buildings->Children()) {
    if (node->Name() == name) Add(node);
  }
}

Node* Candidates::NearestToPlayer(const Node* held) const {
  const PlayerCtrl& player = ThePlayer();
  Node* nearest = nullptr;
  // Pairs compare the flag first, so false beats true at any distance. A node whose flag is true
  // must also come in below kFarthest.
  std::pair<bool, float> least{true, kFarthest};
  for (const auto& [node, yield] : nodes) {
    // Inactive nodes are skipped unless they are tagged Enemy.
    if (!node || (!node->IsActiveInScene() && node->Tag() != "Enemy")) continue;
    auto preference = player.ReachPreference(node->Position());
    // A node at 30 with yield 3 counts as 10. The held one at 16 with yield 1 counts as 8 and
    // keeps the marker.
    preference.second *= (node == held ? kHeldShare : 1.0F) / yield;
    if (preference < least) {
      least = preference;
      nearest = node;
    }
  }
  return nearest;
}

}  // namespace game
