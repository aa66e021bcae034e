/*
 * Shows missions as entries with a progress bar, rewards and buttons, and pays out the reached
 * ones. Opening the panel, switching the page and claiming each end in Redraw, which refills the
 * active lists from the mission tables and the progress record. Entries are reused between
 * redraws, so each fill sets their visibility and buttons anew. A claim button leads to GetAward,
 * which checks the state again before it pays, while the button of an unreached main mission hides
 * the panel and starts the guidance.
 */
#include "progression/missions/task_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/widgets.h"
#include "progression/missions/mission_manager.h"
#include "progression/rewards/panel_helpers.h"
#include "progression/rewards/reward_manager.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {

using engine::Node;

namespace {

constexpr engine::Vec2 kFullBar{500, 28};
constexpr float kInsertDelay = 1;

void ShowProgress(const Node& entry, const MissionData& mission) {
  const int value = MissionManager::ProgressOf(mission);
  // Three of four fills 375 of the 500 units. A count of zero shows a full bar instead of dividing
  // by zero.
  const float share = mission.count > 0 ? static_cast<float>(value) / static_cast<float>(mission.count) : 1;
  entry.Require<engine::ui::Rect>("progress/value").SetSize({share * kFullBar.x, kFullBar.y});
  SetLabel(entry, "progress/Text", fmt::format("{}/{}", value, mission.count));
}

}  // namespace

void TaskPanel::Describe(engine::Fields<TaskPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("toggles", &TaskPanel::toggles).Add("scrollRectList", &TaskPanel::scrollRectList);
  fields.Add("everyDayItems", &TaskPanel::everyDayItems).Add("achievementDayItems", &TaskPanel::achievementDayItems);
  fields.Method("OnSelectItemToggle", &TaskPanel::OnSelectItemToggle).Method("OnColseClick", &TaskPanel::OnColseClick);
}

void TaskPanel::OnCreate() { GetherAllRedPoint(GetNode()); }

void TaskPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
  Redraw();
  ADManager& ads = *ADManager::_instance;
  ads.DelayShowInsert(kInsertDelay);
  ads.hideBanner(true);
  ads.DelayShowCommonInsertOnOppo();
}

void TaskPanel::OnDisable() {
  OnPanelHidden();
  if (ADManager::_instance) ADManager::_instance->RestoreAutoInsert();
}

void TaskPanel::OnSelectItemToggle(bool ison) {
  // Only the toggle that goes on does the work, and it sets every page from its own toggle, so the
  // page left behind is switched off here as well.
  if (!ison) return;
  for (int i = 0; i < toggles->ChildCount(); ++i) {
    scrollRectList->Child(i).SetActive(toggles->Child(i).Require<engine::ui::Toggle>().IsOn());
  }
  // Comes after the pages are switched, because Redraw skips a list that is not active.
  Redraw();
}

void TaskPanel::Redraw() {
  if (everyDayItems->IsActiveSelf()) InitViewVEveryDay();
  if (achievementDayItems->IsActiveSelf()) InitViewAchievement();
}

void TaskPanel::InitViewVEveryDay() {
  const std::vector<int>& current = Progress().currentMissionList;
  Node& content = everyDayItems->Child(0);
  // The list ends in a note that is no entry.
  Node& note = content.LastChild();
  while (content.ChildCount() - 1 < std::ssize(current)) content.Child(0).Clone(&content);
  // With one entry and three missions, two clones have just been added. The note has to be the
  // last child again, since the loop below takes all children but the last for entries.
  note.MoveToLast();

  for (int i = 0; i < content.ChildCount() - 1; ++i) {
    Node& entry = content.Child(i);
    // Entries beyond the current missions are hidden, not destroyed, and serve again when the list
    // grows. The check after this also keeps `current[i]` within its range.
    entry.SetActive(i < std::ssize(current));
    if (!entry.IsActiveSelf()) continue;
    const MissionData& mission = PropData::missionData.at(current[i]);
    FillEntry(entry, Table::Main, mission);
    entry.Require("proceed_bt").SetActive(!MissionManager::IsReached(mission));
    // The reference is to a row of the mission table, not to a local, so it still holds when the
    // button is clicked.
    BindClick(entry.Require("proceed_bt"), {this, [this, &mission] { Proceed(mission); }});
  }
}

void TaskPanel::InitViewAchievement() {
  Node& content = achievementDayItems->Child(0);
  FitCells(content, static_cast<int>(PropData::achievementData.size()));
  for (const MissionData& mission : PropData::achievementData) {
    // The id is the place of the entry here, unlike on the main page, where entries follow the
    // order of the current list. The ids must therefore run from zero without gaps.
    Node& entry = content.Child(mission.id);
    FillEntry(entry, Table::Achievements, mission);
    const bool isClaimed = Progress().achievementMissionList.at(mission.id) == RewardState::kClaimed;
    entry.Require("done").SetActive(isClaimed);
    entry.Require("pending").SetActive(!isClaimed && !MissionManager::IsReached(mission));
    // Has to follow FillEntry, which shows the claim buttons for whatever is reached, and a
    // claimed achievement normally still is.
    if (isClaimed) entry.Require("bts").SetActive(false);
  }
}

void TaskPanel::FillEntry(Node& entry, Table table, const MissionData& mission) {
  entry.SetName(std::to_string(mission.id));
  SetLabel(entry, "title", mission.title);
  SetLabel(entry, "msg", mission.message);
  ShowProgress(entry, mission);
  FillItemCells(entry.Require("icons"), mission.awardPropArr, mission.awardCountArr, "img", "x");

  // Builds the click handler for a given multiple. Table and multiple are copied into it, as both
  // are gone from the stack by the time of the click.
  const auto claim = [this, table, &mission](int multiple) -> engine::Callback<> {
    return {this, [this, table, &mission, multiple] { GetAward(table, mission, multiple); }};
  };
  entry.Require("bts").SetActive(MissionManager::IsReached(mission));
  BindClick(entry.Require("bts/single_bt"), claim(1));
  // The doubled claim is not run by the click but handed to the video call as its callback.
  // `claim` is captured by value because it is a local of this method.
  BindClick(entry.Require("bts/double_bt"), {this, [claim] { NativeBridge::Instance->ShowVideoAd(claim(2)); }});
}

void TaskPanel::UpdateRedPointState() {
  // The main page counts its current missions, reached or not; the achievements count only those
  // waiting to be claimed.
  ShowRedPoint("everyDayToggle", static_cast<int>(Progress().currentMissionList.size()));
  ShowRedPoint("achievementToggle", MissionManager::IsContainDoneMission(Progress().achievementMissionList));
}

void TaskPanel::GetAward(Table table, const MissionData& mission, int multiple) {
  int& state =
      (table == Table::Main ? Progress().everyDayMissionList : Progress().achievementMissionList).at(mission.id);
  // A second call for the same mission, such as a video's callback after a single claim, finds it
  // claimed and pays nothing.
  if (state == RewardState::kClaimed || !MissionManager::IsReached(mission)) return;
  state = RewardState::kClaimed;
  // Only main missions have a current list, from which the claimed id is taken and the free place
  // filled. For an achievement the state set above is all.
  if (table == Table::Main) MissionManager::instance->Claim(mission.id);

  RewardManager::Instance().RewardMultiple(Pocket(), mission.awardPropArr, mission.awardCountArr, multiple);
  Sound().PlaySound(SoundName::award);
  EventListener::Dispatch(PathData::Event_UpdateGamePanelMissionItems);
  // Drawn last, so that a main mission's successor appears in the list and a claimed achievement
  // shows as done.
  Redraw();
}

void TaskPanel::Proceed(const MissionData& mission) {
  Hide();
  GuidanceMananger::instance->MissonGuide(mission);
}

}  // namespace game
