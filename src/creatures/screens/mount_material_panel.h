// The two panels that take turns under a mount's values.
#pragma once

#include "crafting/items/material_panel.h"

namespace game {

class MountList;
struct MapAssetsZooData;
struct MountSaveData;

/// For a healthy mount: the materials of its kind against what the pocket holds, and its orders.
class MountMaterialPanel : public MaterialPanel {
 public:
  static void Describe(engine::Fields<MountMaterialPanel>& fields);

  void UpdateMaterial(const MountSaveData& mount);
  void OnMaterialItemDown(int index) override;
  void OnMaterialItemUp(int index) override;

  /// Rests the mount or sends it out, whichever the button's label says.
  void OnRestClick();
  void OnDeleteClick();
  /// Mounts have no upgrade, and the template hides this button.
  void OnUpgradeClick() {}

 private:
  MountList& List() const;
  int MaterialCount() const;

  engine::Handle<engine::ui::Text> restLabel;
  const MapAssetsZooData* zooData = nullptr;
};

/// For a weak mount: tells the player to feed it.
class StatePanel : public engine::Component {
 public:
  static void Describe(engine::Fields<StatePanel>& fields);

  void UpdateStatePanel(const MountSaveData& mount);

 private:
  engine::Handle<engine::ui::Image> state_icon;
};

}  // namespace game
