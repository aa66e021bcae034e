#pragma once

#include "engine/ui/controls.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

enum class PropID;

/// The creature book: a cell for every kind, a silhouette until one has fallen, and some gold for each discovery.
class ZooItemBookPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<ZooItemBookPanel>& fields);

  void OnEnable() override;
  void OnFirstFrame() override { Select(0); }

  /// Marks that cell and shows its page.
  void Select(int index);
  void OnGetButtonClick();
  void MoveToCurrentZooPos(PropID propID);

 private:
  void InitView();
  void SetMsgPanel(int index);

  engine::Handle<engine::ui::ScrollView> scrollRect;
  /// Cell i shows row i of the creature table.
  engine::Handle<engine::Node> grid;
  engine::Handle<engine::ui::Text> atkText, hpText, msgText, cionCountText, zooName;
  engine::Handle<engine::ui::Image> zooMsgIcon;
  engine::Handle<engine::ui::Button> get_bt;
  /// The mark of a claimed reward.
  engine::Handle<engine::Node> gou;
  engine::Asset<engine::Sprite> norm_Img, checked_Img;
  int currentIndex = 0;
};

/// A cell of the creature book.
class ZooIBookItem : public engine::Component, public engine::ui::ClickHandler {
 public:
  void OnPointerClick(const engine::ui::PointerEvent& event) override;
};

}  // namespace game
