#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class UIManager;

/// The base of every panel. The usual one needs no more than
///
///   void Describe(Fields<ShopPanel>& fields) { fields.Extends<UI_Ctrl>().Add(...); }
///   void OnEnable() override { Init(); PlayUIStartAnim(); }
///
/// and a close button with `onClick: Close`.
class UI_Ctrl : public engine::Component {
 public:
  static constexpr float kAnimSeconds = 0.3F;

  /// The fields `panel` and `scaleImg`, and the methods "Close" (animated) and "Hide" (at once).
  static void Describe(engine::Fields<UI_Ctrl>& fields);

  /// A panel that overrides this leaves the other-panel flag set, unless it calls `OnPanelHidden` itself.
  void OnDisable() override { OnPanelHidden(); }
  /// Clears the game scene's other-panel flag.
  void OnPanelHidden();

  void SetTopHierarchy();
  void Show();
  void Hide();

  /// Darkens the backdrop and grows the window, then runs `callBack`. It calls off a closing under way.
  void PlayUIStartAnim(engine::Callback<> callBack = {});
  /// The reverse, after which the panel is hidden. Meanwhile it answers no touches.
  void PlayUICloseAnim();
  bool IsClosing() const;
  /// Whether its backdrop darkens or its window grows.
  bool IsOpening() const;

  /// Also dims the pictures and texts directly on the button. Ignores a null button.
  static void SetButtonInteractable(engine::ui::Button* button, bool isInteractable);
  /// Greys a button, or restores it, without changing whether it works.
  static void SetButtonLucency(engine::ui::Image* buttonImage, bool isLucency);

  /// The backdrop; may be empty.
  engine::Handle<engine::ui::Image> panel;
  /// The window that grows and shrinks; may be empty.
  engine::Handle<engine::Node> scaleImg;
  /// A window that interrupts play and asks for one answer: a reward, the story, a gift bag, a discovery, a question.
  /// Only one is shown at a time; those that come by themselves wait for it (`UIManager::OpenInTurn`).
  bool modal = false;
  /// A window over the world that the player opened to do something there, such as the loot window or a building's
  /// window. It is no modal panel, but what comes by itself waits for it to close as for one: a reward or a dialog
  /// drawn over it would hide what he is doing and leave two windows on the screen.
  bool holdsTurns = false;

 protected:
  /// Raises the panel and, unless it is the HUD, sets the game scene's other-panel flag.
  void Init();
  /// The window's half of the open animation.
  void GrowWindow(engine::Callback<> callBack = {});

  /// Once: notes every node named "redPoint" below `root` under its parent's name.
  void GetherAllRedPoint(const engine::Node& root);
  /// Writes the number into the badge's child "Text".
  static void SetRedPointText(engine::Node* redPoint, int count);
  /// Shows the badge of that parent with its number, or hides it at 0. Ignores an unknown key.
  void ShowRedPoint(std::string_view key, int count);

  engine::Handle<UIManager> uiManager;
  std::map<std::string, engine::Handle<engine::Node>, std::less<>> redPointDic;

 private:
  void StopAnim();
  void SetAnswersTouches(bool answers);

  engine::Tween backdropTween;
  engine::Tween windowTween;
};

}  // namespace game
