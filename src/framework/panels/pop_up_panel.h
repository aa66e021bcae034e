#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

enum class PopUpType;

/// Asks a question, or shows an item with its count. Each filling is answered at most once.
class PopUpPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<PopUpPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowPanel(PopUpType popUpType, std::string hintText, engine::Callback<> onCancel, engine::Callback<> onOk);
  void ShowPanel(PopUpType popUpType, std::string_view skin, int itemCount, engine::Callback<> onCancel,
                 engine::Callback<> onOk);
  void OnCancelClick();
  void OnOkClick();

 private:
  void ShowParts(bool isQuestion, bool isItem, bool isVideo);
  void ShowNativeAd(bool isShow);

  engine::Handle<engine::ui::Text> hint, count;
  engine::Handle<engine::ui::Image> icon;
  /// The OK button's second child is the mark of a video.
  engine::Handle<engine::Node> cancelButton, okButton;
  /// Holds the icon and its count.
  engine::Handle<engine::Node> item;
  engine::Handle<engine::Node> nativeAd;
  engine::Callback<> cancelCallBack, okCallBack;
};

}  // namespace game
