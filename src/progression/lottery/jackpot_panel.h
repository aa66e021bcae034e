#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "framework/config/prop_data.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class ModelRoteteCtrl;
class Prop;

/// The prize list of a mystery box. The selected prize shows its values and a model that can be turned.
class JackpotPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<JackpotPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateItems(const std::vector<LotteryData>& rows);
  void UpdatePropMsg(int index);

  void OnRawImgClick();
  void OnRawImgDrag() { OnRawImgClick(); }
  void OnRawImgExit();
  void CloseClick() { Hide(); }

 private:
  void ClipLength();
  void ShowValues(const Prop& prop, int probability);
  void Update3DModel(const Prop& prop);

  engine::Handle<engine::Node> items, propertyBg, ui3DCamera;
  engine::Handle<engine::ui::Text> propName, propMsg;
  engine::Asset<engine::Sprite> item_sprite, checked_sprite;
  std::vector<LotteryData> lotterData;
  engine::Handle<ModelRoteteCtrl> currentShowModel;
};

}  // namespace game
