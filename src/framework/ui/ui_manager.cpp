// UIManager: finding and making panels, the toasts, the speech bubble and the traces.
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <array>
#include <functional>

#include "creatures/ai/enemy_ai.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "framework/config/path_data.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_ctrl.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;

constexpr float kSpeechSecondsPerCharacter = 0.4F;
/// The name of a panel's close button.
constexpr char kCloseButton[] = "close_bt";

GamePanel* FindHud() { return GameScene::instance ? GameScene::instance->gamePanel.Get() : nullptr; }

/// Whether the HUD offers the player something at hand, such as a tree to fell or a creature to tame: he is at it.
bool OffersAnAction(const GamePanel* hud) {
  if (!hud) return false;
  return std::ranges::any_of(std::array{hud->pickUpButton, hud->tame_bt, hud->interactive_bt},
                             [](const auto& button) { return button && button->IsActiveInScene(); });
}

/// Whether the player stands at the body of a creature that he has felled, with its loot or its taming offered: the
/// press that he makes for is his.
bool IsAtAFelledCreature() {
  const GameScene* scene = GameScene::instance;
  const PlayerCtrl* player = scene ? scene->player.Get() : nullptr;
  const GamePanel* hud = FindHud();
  if (!player || !hud || !player->currentEnemy || !player->currentEnemy->IsFallen()) return false;
  return std::ranges::any_of(std::array{hud->pickUpButton, hud->tame_bt},
                             [](const auto& button) { return button && button->IsActiveInScene(); });
}

/// Whether the creature fights: it makes for its foe or strikes at him.
bool IsFighting(const EnemyAI& creature) {
  switch (creature.AIState) {
    case AIState::ReadyToChase:
    case AIState::Chase:
    case AIState::Attack:
    case AIState::Skill:
      return true;
    default:
      return false;
  }
}

/// Whether the creature is in a fight, running from one or lying fainted: what a player keeps his eyes on.
bool IsEngaged(const EnemyAI& creature) {
  switch (creature.AIState) {
    case AIState::Hurt:
    case AIState::ReadyToEscape:
    case AIState::Escape:
    case AIState::Dizzy:
      return true;
    default:
      return IsFighting(creature) || creature.IsFallen();
  }
}

/// Whether a wild creature near the position is such.
bool HasCreatureNear(const GameScene& scene, engine::Vec3 position, bool (*isSuch)(const EnemyAI&)) {
  if (!scene.enemyList) return false;
  return std::ranges::any_of(scene.enemyList->Children(), [&](const Node* body) {
    const auto* creature = body->IsActiveSelf() ? body->Get<EnemyAI>() : nullptr;
    if (!creature || creature->IsTamed() || !isSuch(*creature)) return false;
    return glm::distance(body->Position(), position) <= UIManager::kCreatureAtHandMetres;
  });
}

/// Whether a panel of the canvas that is up is such.
bool IsAnyPanelUp(const Node* canvas, const std::function<bool(const UI_Ctrl&)>& isSuch) {
  return canvas && std::ranges::any_of(canvas->Children(), [&](const Node* panel) {
           const auto* ctrl = panel->IsActiveSelf() ? panel->Get<UI_Ctrl>() : nullptr;
           return ctrl && isSuch(*ctrl);
         });
}

/// A panel closes at most this long after the touch that closed it, at the end of its close animation.
constexpr double kLongestClosing = 1;

/// On a panel of the canvas: holds back the touches that begin just after the player has closed it. A panel that
/// goes by itself, such as the loading screen, holds back nothing.
class TouchesAfterPanel : public engine::Component {
 public:
  void OnDisable() override {
    const Node* parent = GetNode().Parent();
    auto& ui = engine::ui::UiSystem::Current();
    if (parent && parent->Get<engine::ui::Canvas>() && ui.WasLiftedOver(GetNode(), kLongestClosing)) {
      ui.HoldTouches(UIManager::kTouchesHeldAfterPanel);
    }
  }
};

Node& MakePanel(std::string_view panelName, Node& parent) {
  const auto pattern = engine::Load<engine::Template>(fmt::format("UIPanel/{}", panelName));
  Node& panel = pattern->Instantiate(&parent, [&](Node& made) { made.SetName(std::string(panelName)); });
  panel.Add<TouchesAfterPanel>();
  return panel;
}

}  // namespace

void UIManager::Describe(engine::Fields<UIManager>& fields) {
  fields.Add("isShowMsgPanel", &UIManager::isShowMsgPanel);
}

void UIManager::OnCreate() {
  if (!instance) instance = this;
  engine::ui::UiSystem::Current().BeforeTouchesBegin([self = engine::Handle<UIManager>(this)] {
    if (self) self->MakeWayForTouch();
  });
  engine::World::Current().OnSceneChange({this, &UIManager::ForgetScene});
}

void UIManager::ForgetScene() {
  wasCreatureAtHand = false;
  nextCreatureLook = 0;
  toastList.clear();
  turns.clear();
  unbidden.clear();
  freshOffer.reset();
  traceUIList.clear();
  dialogTimer.Stop();
}

Node& UIManager::Canvas() {
  if (!canvas) canvas = &engine::RequireNode("Canvas");
  return *canvas;
}

Node* UIManager::GetExistUIPanel(std::string_view uiPanelName) { return Canvas().Find(uiPanelName); }

Node& UIManager::ShowUIPanel(std::string_view panelName) {
  Node* panel = GetExistUIPanel(panelName);
  if (!panel) panel = &MakePanel(panelName, Canvas());
  if (auto* ctrl = panel->Get<UI_Ctrl>()) {
    ctrl->Show();
  } else {
    panel->SetActive(true);
  }
  return *panel;
}

Node& UIManager::HostUIPanel(std::string_view panelName, Node& holder) {
  Node* panel = GetExistUIPanel(panelName);
  if (panel) {
    panel->SetActive(false);
    panel->SetParent(&holder, engine::Keep::LocalPlace);
  } else {
    panel = &MakePanel(panelName, holder);
  }
  panel->SetLocalPosition(engine::kZero);
  panel->SetActive(true);
  return *panel;
}

Node* UIManager::HidePnael(std::string_view panelName) {
  Node* panel = GetExistUIPanel(panelName);
  if (!panel) {
    engine::Log("未找到：{}面板", panelName);
  } else if (auto* ctrl = panel->Get<UI_Ctrl>()) {
    ctrl->Hide();
  } else {
    panel->SetActive(false);
  }
  return panel;
}

UI_Ctrl* UIManager::TopModal() const {
  if (!canvas) return nullptr;
  const auto& panels = canvas->Children();
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
    auto* ctrl = (*panel)->IsActiveSelf() ? (*panel)->Get<UI_Ctrl>() : nullptr;
    if (ctrl && ctrl->modal) return ctrl;
  }
  return nullptr;
}

bool UIManager::IsModalOpen() const { return TopModal() != nullptr; }

bool UIManager::HoldsTurns() const {
  return IsModalOpen() || IsAnyPanelUp(canvas.Get(), [](const UI_Ctrl& ctrl) { return ctrl.holdsTurns; });
}

bool UIManager::IsPanelOpening() const {
  return IsAnyPanelUp(canvas.Get(), [](const UI_Ctrl& ctrl) { return ctrl.IsOpening(); });
}

void UIManager::OpenInTurn(EventCallBack open, std::string key, Turn turn) {
  if (!key.empty() && IsWaitingTurn(key)) return;
  const bool isAtAction = turn == Turn::AfterTheAction && IsAtAFelledCreature();
  const bool held = turn == Turn::First ? IsModalOpen() : (HoldsTurns() || IsPlayerInAFight() || isAtAction);
  if (turn != Turn::WhenCalm && turns.empty() && !held) return TakeTurn({std::move(open), std::move(key), turn});
  if (turn == Turn::First) {
    turns.push_front({std::move(open), std::move(key), turn});
  } else {
    turns.push_back({std::move(open), std::move(key), turn});
  }
}

void UIManager::TakeTurn(Waiting waiting) {
  const UI_Ctrl* before = TopModal();
  const bool isOffer = waiting.turn == Turn::WhenCalm;
  EventCallBack open = isOffer ? waiting.open : std::move(waiting.open);
  open();
  if (UI_Ctrl* opened = TopModal(); opened && opened != before) {
    unbidden.emplace_back(opened);
    constexpr double kFreshSeconds = UI_Ctrl::kAnimSeconds + kTouchesHeldAfterPanel;
    auto& ui = engine::ui::UiSystem::Current();
    if (isOffer) {
      freshOffer = FreshOffer{opened, std::move(waiting), engine::RealTime() + kFreshSeconds};
    } else if (Node* close = opened->GetNode().FindDescendant(kCloseButton)) {
      // Closing is what a player expects of a close button that he sees, and it spends nothing.
      ui.HoldTouches(kFreshSeconds, *close);
    } else {
      ui.HoldTouches(kFreshSeconds);
    }
  }
  lastStir = engine::GameTime();
}

void UIManager::MakeWayForTouch() {
  if (!freshOffer) return;
  FreshOffer offer = std::move(*freshOffer);
  freshOffer.reset();
  if (!offer.panel || !offer.panel->GetNode().IsActiveSelf() || engine::RealTime() >= offer.until) return;
  std::erase(unbidden, offer.panel);
  offer.panel->Hide();
  turns.push_front(std::move(offer.again));
  lastStir = engine::GameTime();
}

bool UIManager::IsWaitingTurn(std::string_view key) const {
  return std::ranges::any_of(turns, [&](const Waiting& waiting) { return waiting.key == key; });
}

bool UIManager::HoldsThePlayer() const {
  // What waits for a fight to end does not keep the player from fighting it, nor what waits for him to leave off
  // the action at hand from going on with it.
  const bool isAtAction = !turns.empty() && IsAtAFelledCreature();
  const bool waits = std::ranges::any_of(turns,
                                         [&](const Waiting& waiting) {
                                           return waiting.turn != Turn::WhenCalm &&
                                                  !(waiting.turn == Turn::AfterTheAction && isAtAction);
                                         }) &&
                     !IsPlayerInAFight();
  return waits ||
         std::ranges::any_of(unbidden, [](const auto& panel) { return panel && panel->GetNode().IsActiveSelf(); });
}

bool UIManager::IsCalm() {
  if (!engine::GetInput().Touches().empty()) return false;
  // The player reads what the lesson asks him to press; a panel opening now would take his press.
  if (GuidanceMananger::IsAskingForAPress()) return false;
  const GameScene* scene = GameScene::instance;
  const PlayerCtrl* player = scene ? scene->player.Get() : nullptr;
  if (!player) return true;
  // A building that he carries waits for its place, and the put-down button for his press.
  const bool isPlacing = player->currentViewState == ViewState::BulidingHalf;
  return !player->IsBusy() && !player->HasFoughtLately() && !isPlacing && !scene->otherPanelShow &&
         !OffersAnAction(scene->gamePanel.Get()) && !IsCreatureAtHand(*scene, player->GetNode().Position());
}

bool UIManager::IsPlayerInAFight() {
  const GameScene* scene = GameScene::instance;
  const PlayerCtrl* player = scene ? scene->player.Get() : nullptr;
  if (!player || player->IsDead()) return false;
  return player->HasFoughtLately() || HasCreatureNear(*scene, player->MovingBody().Position(), IsFighting);
}

bool UIManager::IsCreatureAtHand(const GameScene& scene, engine::Vec3 position) {
  const double now = engine::GameTime();
  const bool offerWaits =
      std::ranges::any_of(turns, [](const Waiting& waiting) { return waiting.turn == Turn::WhenCalm; });
  if (offerWaits || wasCreatureAtHand || now >= nextCreatureLook) {
    wasCreatureAtHand = HasCreatureNear(scene, position, IsEngaged);
    nextCreatureLook = now + kCreatureLookSeconds;
  }
  return wasCreatureAtHand;
}

void UIManager::OnAfterFrame() { KeepToastsClear(); }

void UIManager::OnFrame() {
  std::erase_if(unbidden, [](const auto& panel) { return !panel || !panel->GetNode().IsActiveSelf(); });
  const bool calm = IsCalm();
  if (!calm || IsModalOpen()) lastStir = engine::GameTime();
  if (IsModalOpen()) return;
  // One a frame, so that the panel that a turn opens counts before the next turn is asked. What waits for calm lets
  // every other go first; only the player's death comes over a window of his own.
  const bool calmLongEnough = engine::GameTime() - lastStir >= kCalmSeconds;
  const bool windowUp = HoldsTurns();
  const bool fights = !turns.empty() && IsPlayerInAFight();
  const bool isAtAction = !turns.empty() && IsAtAFelledCreature();
  const auto next = std::ranges::find_if(turns, [&](const Waiting& waiting) {
    if (windowUp || fights) return waiting.turn == Turn::First;
    if (waiting.turn == Turn::AfterTheAction) return !isAtAction;
    return waiting.turn != Turn::WhenCalm || calmLongEnough;
  });
  if (next == turns.end()) return;
  Waiting waiting = std::move(*next);
  turns.erase(next);
  TakeTurn(std::move(waiting));
}

void UIManager::KeepOutAllPanel(bool isKeepOut) {
  Node& cover = ShowUIPanel(PathData::UIPanel_KeepOutPanel);
  cover.SetActive(isKeepOut);
  cover.MoveToLast();
}

void UIManager::ShowDialog(std::string text) {
  GamePanel* hud = FindHud();
  if (!hud) return;
  Node& bubble = *hud->dialog;
  const float seconds = static_cast<float>(engine::ToUtf16(text).size()) * kSpeechSecondsPerCharacter;
  bubble.SetActive(false);
  SetLabel(bubble, "Text", std::move(text));
  bubble.SetActive(true);
  engine::ui::RebuildLayout(bubble);
  hud->PlaceSpeechBubble();

  dialogTimer.Stop();
  dialogTimer = TimeManager::instance->StartTimer(seconds, {&bubble, [&bubble] { bubble.SetActive(false); }});
}

void UIManager::ShowRamdonDialog(const std::vector<std::string>& textArr) {
  if (!textArr.empty()) ShowDialog(textArr[engine::Rng().Int(0, static_cast<int>(textArr.size()))]);
}

void UIManager::ScrollRectSpecificPosition(engine::ui::GridLayout& gridLayoutGroup, int posIndex, float row,
                                           engine::ui::ScrollView& scrollRect) {
  engine::ui::RebuildLayout(scrollRect.GetNode());
  const float viewHeight = scrollRect.GetNode().Require<engine::ui::Rect>().Size().y;
  const float travel = gridLayoutGroup.GetNode().Require<engine::ui::Rect>().Size().y - viewHeight;
  if (travel <= 0) return scrollRect.SetVerticalPosition(1);

  const float rows = std::ceil(static_cast<float>(posIndex) / row);
  const float depth = gridLayoutGroup.padding.top + rows * (gridLayoutGroup.cellSize.y + gridLayoutGroup.spacing.y);
  scrollRect.SetVerticalPosition(engine::Clamp01(1 - (depth - viewHeight) / travel));
}

void UIManager::AddUITrace(Node& targetSprite3D, TraceType traceType) {
  if (GamePanel* hud = FindHud()) hud->CreateUITrace(targetSprite3D, traceType);
}

void UIManager::RemoveUITrace(const Node* targetSprite3D) {
  // Traces whose targets are gone leave with it.
  std::erase_if(traceUIList, [&](const Trace& trace) {
    if (trace.target && trace.target != targetSprite3D) return false;
    if (trace.image) trace.image->Destroy();
    return true;
  });
}

bool UIManager::HasUITrace(const Node& targetSprite3D) const {
  return std::ranges::any_of(traceUIList, [&](const Trace& trace) { return trace.target == &targetSprite3D; });
}

}  // namespace game
