#include "framework/panels/dialog_panel.h"

#include "framework/config/prop_data.h"
#include "framework/save/data_manager.h"

namespace game {
namespace {

constexpr engine::Color kFaintVeil = engine::Color::FromBytes(0, 0, 0, 20);

const MissionData* NewestMission() {
  const std::vector<int>& offered = Progress().currentMissionList;
  return offered.empty() ? nullptr : &PropData::missionData.at(offered.back());
}

}  // namespace

void DialogPanel::Describe(engine::Fields<DialogPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("msg", &DialogPanel::msg);
}

void DialogPanel::OnEnable() {
  Init();
  panel->color = kFaintVeil;
  GrowWindow();
}

void DialogPanel::ShowDialog(std::vector<std::string> pages) {
  textArr = std::move(pages);
  currentIndex = 0;
  msg->SetText(textArr.at(0));
  // The HUD tells the opening lines at the start of a game, and they must not follow themselves.
  if (const MissionData* mission = NewestMission(); mission && mission->startDialog == textArr)
    nextMisson = mission->id;
}

void DialogPanel::OnNextStep() {
  if (++currentIndex < textArr.size()) return msg->SetText(textArr[currentIndex]);
  const MissionData* mission = NewestMission();
  if (mission && mission->startDialog == textArr) DataManager::MarkOpeningLinesRead(mission->id);
  if (mission && mission->id != nextMisson && !mission->startDialog.empty()) return ShowDialog(mission->startDialog);
  PlayUICloseAnim();
}

}  // namespace game
