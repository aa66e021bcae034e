#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace game {

enum class PropID;

/// How many creatures of one kind a spawner keeps out.
struct EnemyCount {
  static void Describe(engine::Fields<EnemyCount>& fields);

  PropID propID{};
  int maxCount = 0;
  /// Its creatures that are not listed in the pool, fallen ones included.
  int count = 0;
};

/// A spawner volume. Walking in tops its creatures up to their quotas; walking out of any volume lists the creatures
/// that are far away in the pool, for the next spawn of their kind to reuse.
class EnemyBorn : public engine::Component {
 public:
  static void Describe(engine::Fields<EnemyBorn>& fields);

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Starts topping up, one creature a frame.
  void InitEnemy();
  /// Replaces a creature that has fallen, which was still counted.
  void ReBorn(PropID propID);
  /// Notes that one of its creatures has left the pool's list (+1) or joined it (-1).
  void ChangeCount(PropID propID, int change);
  /// Where a creature of that kind may appear: navigable ground within the sphere, with room for its body.
  /// Nothing when there is none.
  static std::optional<engine::Vec3> RandomPoint(engine::Vec3 center, float range, PropID kind);
  /// Whether a body of that radius fits on the ground there.
  static bool HasRoom(engine::Vec3 ground, float room);

  float radius = 0;
  std::vector<EnemyCount> enemyBorn;

 private:
  engine::Task InitEnemys();
  void PoolFarCreatures() const;
  engine::TaskHandle inits;
};

}  // namespace game
