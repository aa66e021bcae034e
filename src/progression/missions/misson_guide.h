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
  void GetNearObj();
  void UpdatePropList(PropID propID);
  void AddBuildingSites();
  void GetEnemyTargetList(PropID propID);
  void ReadDebugKeys();

  Candidates guideList;
  TargetMark guideTarget;
  std::vector<engine::Handle<Prop3D>> propArr;
};

}  // namespace game
