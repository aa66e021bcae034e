#pragma once

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

enum class PropID;

/// The news that a kind of creature has been discovered, with a way to its page in the creature book.
class ZooMsgPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<ZooMsgPanel>& fields);

  void OnEnable() override;

  void InitView(PropID propID, bool isNew);
  /// Opens the book under the title of a discovery, and the mount screen under any other.
  void OnExamineClick();

 private:
  engine::Handle<engine::ui::Image> icon, title_image;
  engine::Handle<engine::ui::Text> zooName;
  engine::Asset<engine::Sprite> titleSprite_new;
  PropID zooPropID{};
};

}  // namespace game
