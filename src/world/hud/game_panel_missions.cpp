// The HUD's mission lines and badges.

#include <algorithm>
#include <vector>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "framework/app/game_manager.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/time/net_work_time.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/missions/mission_manager.h"
#include "world/hud/game_panel.h"

namespace game {
namespace {

/// From a claim to the mission's closing words, which leaves the reward panel time to close.
constexpr float kDialogDelay = 0.7F;
constexpr engine::Vec2 kFoldedSize{92, 50};
/// A mystery box has a free draw once more than this has passed since its stamp.
constexpr long long kFreeDrawSeconds = 900;

void ShowLine(const engine::Node& line, std::string text, bool isDone) {
  SetLabel(line, "Text", std::move(text));
  line.Require("done").SetActive(isDone);
}

// An id without an entry throws here rather than being taken for unclaimed.
bool IsClaimed(int id) { return Progress().everyDayMissionList.at(id) == RewardState::kClaimed; }

bool HasFreeDraw(const std::string& stamp) {
  const auto since = engine::ParseLong(stamp);
  // A stamp that does not parse gives no free draw. With a stamp of 1000 the draw is not yet free
  // at 1900, as 1000 > 1000 is false, but it is at 1901.
  return since && GameManager::instance->networkTime->currentTimeToSeconds - kFreeDrawSeconds > *since;
}

}  // namespace

void GamePanel::UpdateMissionLines() {
  // A copy, so that the loop below stays valid if the list changes while rewards are being
  // offered.
  const std::vector<int> missions = Progress().currentMissionList;
  // At least one line is kept, because the text for an empty list needs a cell to stand in.
  FitCells(*missionItems, std::max(1, static_cast<int>(missions.size())));
  if (missions.empty()) ShowLine(missionItems->Child(0), "无任务", false);

  for (int line = 0; const int id : missions) {
    const MissionData& mission = PropData::missionData.at(id);
    const bool isReached = MissionManager::IsReached(mission);
    const std::string text = fmt::format("{} {}/{}", mission.title, MissionManager::ProgressOf(mission), mission.count);
    ShowLine(missionItems->Child(line++), text, isReached);
    // Every refresh offers the reward again until the mission is claimed, so the offer must bear
    // being repeated.
    if (isReached && !IsClaimed(id)) OfferMissionReward(id);
  }
}

void GamePanel::OfferMissionReward(int id) {
  // Stores the new id and compares the old one in a single step, so offering the same mission
  // again reports nothing. The initial -1 lets the first one through.
  if (std::exchange(lastMissionID, id) != id) {
    ADManager::_instance->onEvent(fmt::format("{}{}", PointEvent::finshMisson, id));
  }
  const MissionData& mission = PropData::missionData[id];
  UI().ShowRewardPanel(mission.awardPropArr, mission.awardCountArr, {this, [this, id] { ClaimMission(id); }}, true,
                       true, id);
}

void GamePanel::ClaimMission(int id) {
  // The reward may have been offered more than once, so a second confirmation must not pay again.
  if (IsClaimed(id)) return;
  MissionManager::instance->ClaimFromHud(id);
  UpdateMissionLines();
  // Raised before the timer starts and lowered as it fires, just before the dialog opens. It is a
  // count, not a flag, since a second mission can be claimed within the delay of the first.
  ++missionDialogsDue;
  TimeManager::instance->StartTimer(kDialogDelay, {this, [this, id] {
                                                     --missionDialogsDue;
                                                     UI().ShowDialogPanel(PropData::missionData[id].dialog);
                                                   }});
}

void GamePanel::TellNeeds() {
  // Between a claim and its lines no panel is up, yet the lines are coming: said now, the hint would stand beside
  // them, two voices at once. It asks for its turn again once they have taken theirs.
  if (missionDialogsDue > 0) {
    TimeManager::instance->StartTimer(kDialogDelay, {this, [this] {
                                                       UI().OpenInTurn({this, [this] { TellNeeds(); }}, "needs hint");
                                                     }});
    return;
  }
  UI().ShowDialog(needsHint);
}

void GamePanel::FoldMissionList() {
  isMissionListOpen = !isMissionListOpen;
  // The automatic fit is switched off before the folded size is set, or it could size the list by
  // its lines again. Unfolding only switches it back on.
  missionLines->Require<engine::ui::FitSize>().SetEnabled(isMissionListOpen);
  if (!isMissionListOpen) missionLines->Require<engine::ui::Rect>().SetSize(kFoldedSize);
  m_list_bt->SetLocalScale({isMissionListOpen ? 1 : -1, 1, 1});
}

void GamePanel::UpdateRedPointState() {
  const SaveModuleData& progress = Progress();
  const SaveSystemData& settings = Settings();
  ShowRedPoint("mail_bt", MailBox().SlotCount());
  redPointDic["signin_bt"]->SetActive(!settings.isSignin);
  redPointDic["lottery_bt"]->SetActive(HasFreeDraw(settings.weaponMySteryBoxSecond) ||
                                       HasFreeDraw(settings.equipmentMySteryBoxSecond));

  engine::Node& tasks = *redPointDic["task_bt"];
  const int current = static_cast<int>(progress.currentMissionList.size());
  // The badge also shows for finished daily missions or achievements when no mission is current.
  // It then has no number, as the text is hidden at a count of 0.
  tasks.SetActive(current > 0 || MissionManager::IsContainDoneMission(progress.everyDayMissionList) > 0 ||
                  MissionManager::IsContainDoneMission(progress.achievementMissionList) > 0);
  SetRedPointText(&tasks, current);
  tasks.Require("Text").SetActive(current > 0);
}

}  // namespace game
