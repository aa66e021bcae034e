#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace game {

class MounItemGrid;
class MountMaterialPanel;
class PropMsgPanel;
class StatePanel;
struct MountSaveData;

/// The grid of owned mounts, the selection in it, and the orders that can be given to the selected one.
/// Cell i shows owned record i, whichever slot of the pen its body stands in.
class MountList : public engine::Component {
 public:
  static void Describe(engine::Fields<MountList>& fields);

  void OnCreate() override;
  void OnEnable() override { InitView(); }
  void OnDisable() override { PutPreviewAway(); }

  /// Selects that cell, if it holds a mount.
  void InitItemGrid(int index);
  /// 0 when no mount is selected.
  int SelectedIndex() const;
  /// Null when no mount is selected.
  std::shared_ptr<MountSaveData> Selected() const;
  /// Shows the selected mount's values, preview and panels.
  void UpdateMountMsgPanel();

  /// Sends the mount home to rest.
  void OnReleaseClick();
  /// Releases it for good.
  void OnDeleteClick();
  void OnSetCurrentMountClick();

  /// The badges of a mount that is out and of a weak one.
  engine::Asset<engine::Sprite> qcz, injured;

 private:
  void InitView();
  void OnMountsChanged(bool isInit);
  void RedrawCells() const;
  void ShowPropMessage(const MountSaveData& mount);
  void PutPreviewAway();

  engine::Handle<engine::Node> group;
  engine::Handle<MountMaterialPanel> materialPanel;
  engine::Handle<StatePanel> statePanel;
  engine::Handle<PropMsgPanel> propMsgPanel;
  /// The selection's frame.
  engine::Handle<engine::Node> checked_img;
  /// The hint for a player without mounts, whose parent is shown or hidden, and the count.
  engine::Handle<engine::ui::Text> wxf, zqsl;
  /// May be empty.
  engine::Handle<engine::Node> followBtn;
  /// Shows the preview.
  engine::Handle<engine::Node> rawImage;
  engine::Handle<MounItemGrid> currentItemGrid;
  engine::Handle<engine::Node> currentMountUI;
};

/// A cell of the mount list. Those beyond the pen's capacity are locked.
class MounItemGrid : public engine::Component, public engine::ui::ClickHandler {
 public:
  void InitView() const;
  /// Null for an empty cell.
  std::shared_ptr<MountSaveData> GetItemGridData() const;

  void OnPointerClick(const engine::ui::PointerEvent& event) override;

 private:
  bool IsLocked() const;
};

}  // namespace game
