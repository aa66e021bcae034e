#pragma once

#include <map>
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
  /// What to choose there: the mission's item, or a material of it that is made there.
  PropID makeItem = PropID::Null;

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
  /// What a product asks of the player next: the first material that the pocket lacks and that the island gives,
  /// or, when he has to fetch nothing, the first thing that he can make now on the way to it: a material of it that
  /// is made itself, or the product.
  struct NextStep {
    PropID fetch = PropID::Null;
    PropID make = PropID::Null;
  };
  NextStep NextStepFor(PropID product) const;
  /// `spoken` counts what of the pocket the recipes walked so far already use.
  NextStep NextStepFor(PropID product, int times, int depth, std::map<PropID, int>& spoken) const;
  /// Opens the recipe of what is made by hand, or leads to the building that makes it.
  void MakeAt(PropID product);
  bool HasSource(PropID material) const;
  void ReadDebugKeys();
  /// Marks `target`; at a place where creatures come back and none is there now, says once that they are to be
  /// waited for, since the marker at his feet shows nothing.
  void MarkTarget(engine::Node& target, PropID item);

  /// The material that a making mission is still short of, while the player is led to it; `Null` when none.
  PropID fetchProp = PropID::Null;
  Candidates guideList;
  TargetMark guideTarget;
  /// The empty place of creatures that he has been told to wait at, until he leaves it.
  engine::Handle<engine::Node> waitedAt;
  std::vector<engine::Handle<Prop3D>> propArr;
};

}  // namespace game
