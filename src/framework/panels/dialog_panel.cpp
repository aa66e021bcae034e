#include "framework/panels/dialog_panel.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "framework/config/prop_data.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kFaintVeil = engine::Color::FromBytes(0, 0, 0, 20);
/// A pause between two page turns longer than this is reading, not a beat that the player's finger keeps. A reader
/// who takes longer sees the window go, and his next tap is meant for what lies under it: held back, it would seem
/// lost.
constexpr double kLongestBeat = 0.9;
/// The lines that follow in a window grown anew take no tap for this long. A tap so soon was begun for what lay under
/// the window that went, as a quick player taps on without looking up: new players' taps came 1.7 to 2.1 s after such
/// lines grew, on the mission list or a cell. Taken, it would close them unread and seem lost; held back, it leaves
/// them to be read, and a reader who was faster taps once more.
constexpr double kFollowingLinesHeld = 2.2;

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
  lastPageTurn = -1;
  textArr = std::move(pages);
  currentIndex = 0;
  msg->SetText(textArr.at(0));
  // The HUD tells the opening lines at the start of a game, and they must not follow themselves.
  if (const MissionData* mission = NewestMission(); mission && mission->startDialog == textArr)
    nextMisson = mission->id;
}

void DialogPanel::OnNextStep() {
  auto& ui = engine::ui::UiSystem::Current();
  const double beat = lastPageTurn < 0 ? 0 : engine::RealTime() - lastPageTurn;
  lastPageTurn = engine::RealTime();
  if (++currentIndex < textArr.size()) return msg->SetText(textArr[currentIndex]);
  const MissionData* mission = NewestMission();
  if (mission && mission->startDialog == textArr) DataManager::MarkOpeningLinesRead(mission->id);
  if (mission && mission->id != nextMisson && !mission->startDialog.empty()) {
    ShowDialog(mission->startDialog);
    lastPageTurn = engine::RealTime();
    // The next mission's lines come in a window that grows anew, or they would pass for the last page of what went
    // before.
    GrowWindow();
    ui.HoldTouches(kFollowingLinesHeld);
    return;
  }
  PlayUICloseAnim();
  // The next tap in his beat still turns a page that is not there.
  if (beat <= kLongestBeat) ui.HoldTouches(std::max<double>(kAnimSeconds, beat) + UIManager::kTouchesHeldAfterPanel);
}

}  // namespace game
