/*
 * Shows, animates and hides a panel, and keeps the game scene's other-panel flag and the badges'
 * counts up to date. Opening runs a backdrop tween and a window tween; closing runs them the other
 * way and books a delayed Hide, and that booked call is itself the sign that the panel is closing.
 * Opening, closing and hiding each go through StopAnim before they change anything, which drops
 * the booked call and gives touches back.
 */
#include "framework/ui/ui_ctrl.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/ui/ui_manager.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::ui::Image;
using engine::ui::Text;

constexpr std::string_view kHideCall = "Hide";
constexpr Color kVeil = Color::FromBytes(0, 0, 0, 180);
constexpr Color kGreyedButton = Color::FromBytes(58, 58, 58, 68);
constexpr float kDimImageAlpha = 60 / 255.0F;
constexpr float kDimTextAlpha = 130 / 255.0F;

void DimChildren(const Node& button, bool dim) {
  for (const Node* child : button.Children()) {
    // Undimming sets the alpha to 1, whatever it was before the dimming.
    if (auto* image = child->Get<Image>()) image->SetAlpha(dim ? kDimImageAlpha : 1);
    if (auto* text = child->Get<Text>()) text->SetAlpha(dim ? kDimTextAlpha : 1);
  }
}

}  // namespace

void UI_Ctrl::Describe(engine::Fields<UI_Ctrl>& fields) {
  fields.Add("panel", &UI_Ctrl::panel).Add("scaleImg", &UI_Ctrl::scaleImg).Add("modal", &UI_Ctrl::modal);
  fields.Add("holdsTurns", &UI_Ctrl::holdsTurns);
  fields.Method("Close", &UI_Ctrl::PlayUICloseAnim).Method("Hide", &UI_Ctrl::Hide);
}

void UI_Ctrl::Init() {
  if (!uiManager) uiManager = UIManager::instance;
  SetTopHierarchy();
  if (GameScene::instance && !dynamic_cast<GamePanel*>(this)) GameScene::instance->otherPanelShow = true;
}

void UI_Ctrl::OnPanelHidden() {
  if (!GameScene::instance) return;
  // The flag holds back the timed gift bag, which must not open over a panel that is still up.
  const auto isOtherPanel = [this](const Node* node) {
    // The panel leaves itself out, so the answer is the same whether or not its own node still
    // reads as active.
    const auto* ctrl = node->IsActiveSelf() ? node->Get<UI_Ctrl>() : nullptr;
    return ctrl && ctrl != this && !dynamic_cast<const GamePanel*>(ctrl);
  };
  const Node* canvas = UIManager::instance ? engine::FindNode("Canvas") : nullptr;
  GameScene::instance->otherPanelShow = canvas && std::ranges::any_of(canvas->Children(), isOtherPanel);
}

void UI_Ctrl::SetTopHierarchy() { GetNode().MoveToLast(); }

void UI_Ctrl::Show() {
  // Opening a closing panel ends the closing at once, so that it opens the way it always does.
  if (IsClosing()) Hide();
  GetNode().SetActive(true);
}

void UI_Ctrl::Hide() {
  // A panel hidden halfway through closing still refuses touches and has a Hide booked; both are
  // undone here, or it would come back deaf to touches and vanish again.
  StopAnim();
  GetNode().SetActive(false);
}

void UI_Ctrl::PlayUIStartAnim(engine::Callback<> callBack) {
  // With the booked Hide dropped first, Show finds no closing under way and does not hide the
  // node, so reopening in mid-close does not switch it off and on.
  StopAnim();
  Show();
  if (panel) {
    const bool showsPicture = panel->sprite && ADManager::_instance && ADManager::_instance->isOPPO;
    panel->color = engine::kWhite.WithAlpha(0);
    backdropTween = panel->TweenColor(showsPicture ? engine::kWhite : kVeil, kAnimSeconds);
  }
  GrowWindow(std::move(callBack));
}

void UI_Ctrl::GrowWindow(engine::Callback<> callBack) {
  // Without a window the callback runs at once, not after the backdrop's fade.
  if (!scaleImg) return callBack();
  windowTween.Stop();
  if (!scaleImg->Get<engine::ui::TouchedAtFullSize>()) scaleImg->Add<engine::ui::TouchedAtFullSize>();
  scaleImg->SetLocalScale(engine::kZero);
  windowTween = engine::TweenScale(*scaleImg, engine::kOne, kAnimSeconds).Then(std::move(callBack));
}

void UI_Ctrl::PlayUICloseAnim() {
  if (IsClosing() || !GetNode().IsActiveSelf()) return;
  StopAnim();
  // Must follow StopAnim, which turns touches on again.
  SetAnswersTouches(false);
  if (panel) backdropTween = panel->TweenColor(engine::kClear, kAnimSeconds);
  if (scaleImg) windowTween = engine::TweenScale(*scaleImg, engine::kZero, kAnimSeconds);
  // Booked even with neither backdrop nor window, so such a panel too stays up for the 0.3 seconds
  // before it goes.
  CallLater(kHideCall, kAnimSeconds, [this] { Hide(); });
}

bool UI_Ctrl::IsClosing() const { return IsCallPending(kHideCall); }

bool UI_Ctrl::IsOpening() const { return !IsClosing() && (backdropTween.IsRunning() || windowTween.IsRunning()); }

void UI_Ctrl::StopAnim() {
  CancelCalls(kHideCall);
  backdropTween.Stop();
  windowTween.Stop();
  SetAnswersTouches(true);
}

void UI_Ctrl::SetAnswersTouches(bool answers) {
  auto* group = GetNode().Get<engine::ui::Group>();
  // A group is added only to refuse touches; without one there is nothing to turn back on.
  if (!group && !answers) group = &GetNode().Add<engine::ui::Group>();
  if (group) group->interactable = answers;
}

void UI_Ctrl::SetButtonInteractable(engine::ui::Button* button, bool isInteractable) {
  if (!button) return;
  button->interactable = isInteractable;
  DimChildren(button->GetNode(), !isInteractable);
}

void UI_Ctrl::SetButtonLucency(Image* buttonImage, bool isLucency) {
  if (!buttonImage) return;
  buttonImage->color = isLucency ? kGreyedButton : engine::kWhite;
  DimChildren(buttonImage->GetNode(), isLucency);
}

void UI_Ctrl::GetherAllRedPoint(const Node& root) {
  if (!redPointDic.empty()) return;
  const auto gather = [this](const Node& parent, const auto& self) -> void {
    for (Node* child : parent.Children()) {
      self(*child, self);
      // The first node met under a name keeps it, and deeper ones are met first, since the
      // recursion runs before this check. A "redPoint" under "Bag" is filed as "Bag".
      if (child->Name() == "redPoint") redPointDic.emplace(parent.Name(), child);
    }
  };
  gather(root, gather);
}

void UI_Ctrl::SetRedPointText(Node* redPoint, int count) {
  const Node* label = redPoint ? redPoint->Find("Text") : nullptr;
  Text* text = label ? label->Get<Text>() : nullptr;
  if (std::string number = std::to_string(count); text && text->GetText() != number) text->SetText(std::move(number));
}

void UI_Ctrl::ShowRedPoint(std::string_view key, int count) {
  const auto found = redPointDic.find(key);
  if (found == redPointDic.end() || !found->second) return;
  found->second->SetActive(count > 0);
  SetRedPointText(found->second, count);
}

}  // namespace game
