#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "framework/items/prop_id.h"
#include "progression/missions/candidates.h"
#include "progression/missions/target_mark.h"

namespace game {

class Prop3D;
struct MissionData;

/// Leads the player to the goal of one mission: it marks the nearest place where the mission's item is to be had,
/// or opens the screen that makes it. Whoever sees the goal happen ends the guidance.
class MissonGuide : public engine::Component {
 public:
  /// The game scene's guide while it guides a mission, else null.
  static MissonGuide* Guiding();

  void OnFirstFrame() override;
  void OnFrame() override;

  /// Refused before the tutorial's last step.
  void StartGuide(const MissionData& missonData);
  /// Harmless when no guidance runs.
  void ExitGuide();
  engine::Node* GuideTarget() const { return guideTarget.Target(); }

  /// A row of the mission table, or null.
  const MissionData* currentMissonData = nullptr;
  /// The building to walk to, for a mission that is made in one.
  PropID makeProp = PropID::Null;

 private:
  void MakeMissonGuide();
  void BuildMissonGuide();
  /// Leads to the nearest place where `fetchProp` is to be had, or, once the pocket holds every material, goes on
  /// to the making itself.
  void FetchMaterial();
  void GetNearObj();
  void UpdatePropList(PropID propID);
  void AddBuildingSites();
  void GetEnemyTargetList(PropID propID);
  /// The first material of the product's recipe that the pocket lacks and that the island gives, looking into the
  /// recipes of materials that are made themselves; `Null` when the product can be made now or the lack is of
  /// nothing the island gives.
  PropID MissingMaterial(PropID product, int depth) const;
  bool HasSource(PropID material) const;
  void ReadDebugKeys();

  /// The material that a making mission is still short of, while the player is led to it; `Null` when none.
  PropID fetchProp = PropID::Null;
  Candidates guideList;
  TargetMark guideTarget;
  std::vector<engine::Handle<Prop3D>> propArr;
};

}  // namespace game
