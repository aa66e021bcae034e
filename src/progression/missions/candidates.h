#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "framework/items/prop_id.h"

namespace game {

class EnemyAI;
class Prop3D;

/// The places in the world that the player could be led to.
class Candidates {
 public:
  using CreatureTest = std::function<bool(const EnemyAI&)>;

  /// Every world object of the island, taken or not.
  static std::vector<engine::Handle<Prop3D>> FindWorldObjects();

  void Clear() { nodes.clear(); }
  bool IsEmpty() const { return nodes.empty(); }

  /// `yield` is how many of the wanted thing it gives: one that gives four is worth a walk four times as long.
  void Add(engine::Node* node, float yield = 1);
  /// Those of `objects` that pass and can be gathered now, each giving what `yield` says (one, when it is empty).
  void AddWorldObjects(const std::vector<engine::Handle<Prop3D>>& objects,
                       const std::function<bool(const Prop3D&)>& passes,
                       const std::function<float(const Prop3D&)>& yield = {});
  void AddLiveCreatures(const CreatureTest& passes);
  void AddFallenCreatures(const CreatureTest& passes);
  void AddSpawners(const std::function<bool(PropID creature)>& passes);
  void AddPlacedBuildings(PropID building);

  /// The one that the player's hand would go to first (`PlayerCtrl::ReachPreference`, its distance divided by the
  /// yield), the earlier of two alike; null when none is in the scene. A creature counts even while it is switched off
  /// for being out of view.
  /// `held`, the one already marked, keeps the marker until another is twice as good.
  engine::Node* NearestToPlayer(const engine::Node* held = nullptr) const;

 private:
  struct Candidate {
    engine::Handle<engine::Node> node;
    float yield;
  };
  std::vector<Candidate> nodes;
  engine::Handle<engine::Node> buildings;
};

}  // namespace game
