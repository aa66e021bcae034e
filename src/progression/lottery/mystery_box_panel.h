#pragma once

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class MySteryModel3DCtrl;

/// The lottery, shown over a small stage of its own. Each of the two boxes gives one prize for free once its clock
/// has run out, or three for a video or for gold; every opening restarts that box's clock.
class MysteryBoxPanel : public UI_Ctrl {
 public:
  enum class Box { Weapons, Equipment };

  static void Describe(engine::Fields<MysteryBoxPanel>& fields);

  void OnCreate() override { GetherAllRedPoint(GetNode()); }
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnOpenWeaponBox() { Choose(Box::Weapons); }
  void OnOpenEquipmentBox() { Choose(Box::Equipment); }
  void OnOpenBoxFree();
  void OnOpenBoxVideo();
  void OnOpenBoxCoin();
  /// Lists the prizes of the weapon box (0) or of the equipment box (1).
  void OnExamineJackpot(int index);
  /// The back button: from an opened box to the choice, and from there out.
  void Hide();

 private:
  void ShowChoice();
  void Choose(Box box);
  void OpenMysteryBox(Box box, int count);
  void ResetBox();
  void ShowClock(Box box, engine::ui::Text& label, std::string_view badge);

  /// The view in which a box is chosen, and the one in which it is opened.
  engine::Handle<engine::Node> enterPanel, lotteryDataPanel;
  /// The parts of the opening view that belong to one box.
  engine::Handle<engine::Node> weaponBox, equipmentBox;
  engine::Handle<engine::ui::Text> weaponBox_hint, equipmentBox_hint, freeBt_hint;

  engine::Handle<engine::Node> gamePanel;
  engine::Handle<MySteryModel3DCtrl> myStery3DCtrl;
  Box chosen = Box::Weapons;
  bool isOpenUnderway = false;
};

}  // namespace game
