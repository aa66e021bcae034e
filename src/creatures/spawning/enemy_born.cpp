#include "creatures/spawning/enemy_born.h"

#include <algorithm>
#include <map>

#include "creatures/ai/enemy_ai.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/assets/assets_manager.h"
#include "framework/items/prop_id.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Vec3;

namespace {

/// Creatures further than this from the player are given up when he leaves a volume.
constexpr float kCameraDis = 120;
constexpr int kMostDraws = 1000;
constexpr float kSnapMetres = 1;

bool IsPlayer(const engine::Collider& collider) { return collider.GetNode().Tag() == "Player"; }

/// How far a creature of this kind keeps its middle from rocks and trunks: the radius of its agent.
float RoomOf(PropID kind) {
  static std::map<PropID, float> rooms;
  const auto [entry, isNew] = rooms.try_emplace(kind, 0.0F);
  if (isNew) {
    engine::Load<engine::Template>("Enemy/" + PropName(kind))->Check([&room = entry->second](engine::Node& body) {
      room = body.Require<engine::NavAgent>().radius;
    });
  }
  return entry->second;
}

}  // namespace

void EnemyCount::Describe(engine::Fields<EnemyCount>& fields) {
  fields.Add("propID", &EnemyCount::propID).Add("maxCount", &EnemyCount::maxCount).Add("count", &EnemyCount::count);
}

void EnemyBorn::Describe(engine::Fields<EnemyBorn>& fields) {
  fields.Add("radius", &EnemyBorn::radius).Add("enemyBorn", &EnemyBorn::enemyBorn);
}

void EnemyBorn::OnEnable() { GetNode().Require<engine::BoxCollider>().SetSize(Vec3(2 * radius)); }

void EnemyBorn::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) InitEnemy();
}

void EnemyBorn::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  inits.Stop();
  PoolFarCreatures();
}

void EnemyBorn::InitEnemy() {
  inits.Stop();
  inits = StartTask(InitEnemys());
}

engine::Task EnemyBorn::InitEnemys() {
  for (EnemyCount& row : enemyBorn) {
    for (int missing = row.maxCount - row.count; missing > 0; --missing) {
      const std::optional<Vec3> point = RandomPoint(GetNode().Position(), radius, row.propID);
      co_await engine::NextFrame();
      if (!point) continue;
      ++row.count;
      Assets().GetEnemy(PropName(row.propID), *point, this);
    }
  }
}

void EnemyBorn::PoolFarCreatures() const {
  const Vec3 playerPosition = ThePlayer().GetNode().Position();
  for (engine::Node* body : GameScene::instance->enemyList->Children()) {
    const auto* creature = body->Get<EnemyAI>();
    // A tamed body is only parked here; its own respawn lists it.
    if (!creature || creature->IsTamed()) continue;
    if (glm::distance(body->Position(), playerPosition) <= kCameraDis) continue;
    const bool isNewlyListed = Assets().RecycleEnemy(body->Name(), *body);
    if (isNewlyListed && creature->enemyBornCtr) creature->enemyBornCtr->ChangeCount(creature->prop, -1);
  }
}

void EnemyBorn::ChangeCount(PropID propID, int change) {
  for (EnemyCount& row : enemyBorn) {
    if (row.propID == propID) row.count = std::max(0, row.count + change);
  }
}

void EnemyBorn::ReBorn(PropID propID) {
  const Vec3 center = GetNode().Position();
  Assets().GetEnemy(PropName(propID), RandomPoint(center, radius, propID).value_or(center), this);
}

// Tested a radius above the ground, which lets a body stand on slopes and stones that the walk allows, but not in a
// crag or a trunk, nor hanging over a steep bank.
bool EnemyBorn::HasRoom(Vec3 ground, float room) {
  const auto solids = engine::LayerMask::Of({"Default", "Terrain"});
  return engine::OverlapSphere(ground + engine::kUp * (2 * room), room, solids, engine::Triggers::Ignore).empty();
}

std::optional<Vec3> EnemyBorn::RandomPoint(Vec3 center, float range, PropID kind) {
  const float room = RoomOf(kind);
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec3 drawn = center + engine::Rng().InsideUnitSphere() * range;
    const auto point = engine::NearestNavPoint(drawn, kSnapMetres);
    if (point && HasRoom(*point, room)) return point;
  }
  return std::nullopt;
}

}  // namespace game
