#pragma once

#include "engine/ui/graphic.h"

namespace game {

/// The player's gold as the mail box, the shop, the packs and the mystery box show it, with a button for more.
class PurseView : public engine::Component {
 public:
  static void Describe(engine::Fields<PurseView>& fields);

  void OnCreate() override;
  void OnEnable() override { UpdateGoldText(); }

  void UpdateGoldText();
  /// Offers the gold gift bag.
  void AddBtnClick();

 private:
  engine::Handle<engine::ui::Text> goldText;
};

}  // namespace game
