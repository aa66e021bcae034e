#include "framework/panels/core_system_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "engine/ui/controls.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/shop/top_up_panel.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {
namespace {

using engine::Node;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::Toggle;

constexpr float kInsertDelay = 0.5F;

bool HoldsStoneAxe(const KnapsackData& container) {
  return KnapsackManager::IsContainProp(container, PropID::W_Rock_Axe) != nullptr;
}

}  // namespace

void CoreSystemPanel::Describe(engine::Fields<CoreSystemPanel>& fields) {
  fields.Extends<UI_Ctrl>()
      .Add("selection_game", &CoreSystemPanel::selection_game)
      .Add("selection_system", &CoreSystemPanel::selection_system)
      .Add("panels", &CoreSystemPanel::panels)
      .Add("title", &CoreSystemPanel::title)
      .Add("yellowBg", &CoreSystemPanel::yellowBg)
      .Add("blueBg", &CoreSystemPanel::blueBg);
  fields.Method("OnToggleClick", &CoreSystemPanel::OnToggleClick)
      .Method("OnButtonClick", &CoreSystemPanel::OnButtonClick);
}

void CoreSystemPanel::OnEnable() {
  Init();
  GetherAllRedPoint(*selection_game);
  ADManager::_instance->hideBanner(true);
  ADManager::_instance->DelayShowInsert(kInsertDelay);
}

void CoreSystemPanel::OnDisable() {
  OnPanelHidden();
  if (ADManager::_instance) ADManager::_instance->RestoreAutoInsert();
  for (const int step : {TutorialStep::kMakeAxe, TutorialStep::kFellTrees}) {
    if (auto* guide = GuidanceMananger::AtStep(step)) guide->HideFinger();
  }
}

void CoreSystemPanel::OnFrame() {
  ShowRedPoint(PathData::UIPanel_MailPanel, MailBox().SlotCount());
  ShowRedPoint(PathData::ZooItemBookPanel, DataManager::instance->GatZooItemBookToReceiveCount());
  // A tab's label may be translated after the tab was chosen.
  if (const Node* tab = ChosenTab()) title->SetText(tab->Require<Text>("Text").GetText());
}

Node& CoreSystemPanel::Open(std::string_view panelName, std::string_view payPanelName) {
  // The names may be those of nodes that are about to change.
  std::string tabName(panelName);
  ReleaseScreen();
  InitView(tabName);
  Node& screen = UI().HostUIPanel(tabName, *panels);
  if (auto* shop = screen.Get<TopUpPanel>()) tabName = shop->ShowPage(payPanelName);
  SetToggle(tabName, true);
  return screen;
}

void CoreSystemPanel::Shut() {
  ReleaseScreen();
  Hide();
}

Node* CoreSystemPanel::HostedScreen() const { return panels->ChildCount() > 0 ? &panels->Child(0) : nullptr; }

void CoreSystemPanel::ReleaseScreen() {
  Node* screen = HostedScreen();
  if (!screen) return;
  screen->SetActive(false);
  screen->SetParent(GetNode().Parent(), engine::Keep::LocalPlace);
}

Node* CoreSystemPanel::ChosenTab() const {
  if (!currentPanel) return nullptr;
  for (Node* tab : currentPanel->Child(0).Children()) {
    if (tab->Require<Toggle>().IsOn()) return tab;
  }
  return nullptr;
}

void CoreSystemPanel::InitView(std::string_view panelName) {
  const bool isShop = panelName == PathData::TopUpPanel;
  selection_game->SetActive(!isShop);
  selection_system->SetActive(isShop);
}

void CoreSystemPanel::SetToggle(std::string_view panelName, bool isSetOn) {
  for (Node* strip : {selection_game.Get(), selection_system.Get()}) {
    const Node* tab = strip->Child(0).Find(panelName);
    if (!tab) continue;
    currentPanel = strip;
    const bool isMountScreen = panelName.find(PathData::UIPanel_MountPanel) != std::string_view::npos;
    GetNode().Require<Image>().sprite = isMountScreen ? blueBg : yellowBg;
    if (isSetOn) tab->Require<Toggle>().SetOn(true);

    if (auto* shop = strip == selection_system && HostedScreen() ? HostedScreen()->Get<TopUpPanel>() : nullptr) {
      shop->shopIcon->sprite = tab->Require<Image>("icon").sprite;
      shop->title->SetText(tab->Require<Text>("Text").GetText());
    }
  }
}

void CoreSystemPanel::OnToggleClick(bool ison) {
  const Node* tab = ChosenTab();
  Node* screen = HostedScreen();
  if (!ison || !tab || !screen) return;
  const std::string& chosen = tab->Name();

  if (currentPanel == selection_system) {
    screen->Require<TopUpPanel>().ShowPage(chosen);
  } else if (screen->Name() != chosen) {
    ReleaseScreen();
    UI().HostUIPanel(chosen, *panels);
  }
  SetToggle(chosen, false);

  auto* guide = GuidanceMananger::AtStep(TutorialStep::kMakeAxe);
  if (guide && chosen == PathData::UIPanel_KnapsackPanel && HoldsStoneAxe(Pocket()))
    guide->CurrentMissonNextGuideStep();
}

void CoreSystemPanel::OnButtonClick(std::string_view bt_name) {
  if (bt_name != "close_bt") return;
  Shut();
  if (TutorialStep::IsOverWithItsScreen(Progress().guideStep) && GuidanceMananger::instance) {
    GuidanceMananger::instance->NextGuideStep(true);
  }
}

}  // namespace game
