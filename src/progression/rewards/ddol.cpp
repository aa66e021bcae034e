/*
 * Keeps the day's counters and the time of the last quit in the platform's key-value store, turns
 * the time away into an offline award, and pauses sound and game time together. On creation it
 * resets the counters if the day has changed, then asks the world to write the quit time when the
 * game quits. GetDateTime reads that time back, and isShowOfflineAward guards it: once the panel
 * has opened or no award is due, later calls do nothing.
 */
#include "progression/rewards/ddol.h"

#include <chrono>

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/ui/widgets.h"

namespace game::ad {

using engine::Node;
using engine::Platform;

namespace {

constexpr char kDayKey[] = "lateDay";
constexpr char kUpgradeKey[] = "upgradeCount";
constexpr char kDiamondKey[] = "diamondCount";
constexpr char kQuitTimeKey[] = "SetTime";

constexpr int kAwardForADay = 60;
constexpr std::chrono::minutes kTimePerAward{10};
constexpr float kToastSeconds = 3;

engine::KeyValueStore& Store() { return Platform::Current().Store(); }
engine::DateTime Now() { return Platform::Current().GetCalendar().LocalNow(); }

}  // namespace

void DDOL::Describe(engine::Fields<DDOL>& fields) {
  fields.Method("GetDateTime", &DDOL::GetDateTime).Method("SetDateTime", &DDOL::SetDateTime);
  fields.Method("ShowOfflineReward", &DDOL::ShowOfflineReward);
  fields.Method("CloseAudio", &DDOL::CloseAudio).Method("ResetAudio", &DDOL::ResetAudio);
}

void DDOL::OnCreate() {
  if (!instance) instance = this;
  RenewDailyCounters();
  GetNode().KeepAcrossScenes();
  engine::Log("宽：{}    高{}", engine::ScreenSize().x, engine::ScreenSize().y);
  engine::World::Current().OnQuit({this, [this] {
                                     SetDateTime();
                                     engine::Log("游戏退出了！！");
                                   }});
}

void DDOL::RenewDailyCounters() {
  // The counters are loaded after this block, so on a new day the members take the zeros just
  // stored, and on the same day they resume where the store left them.
  if (const int today = Now().day; Store().GetInt(kDayKey) != today) {
    Store().SetInt(kDayKey, today);
    Store().SetInt(kUpgradeKey, 0);
    Store().SetInt(kDiamondKey, 0);
    Store().SetInt("InviteComments", 1);
  }
  upgradeCount = Store().GetInt(kUpgradeKey);
  diamondCount = Store().GetInt(kDiamondKey);
}

void DDOL::SetDateTime() { Store().SetString(kQuitTimeKey, Now().IsoDateTime()); }

void DDOL::GetDateTime() {
  if (!isShowOfflineAward) return;
  // With no quit time stored, the present moment is written and read back, so the time away is
  // about zero and no award follows.
  if (Store().GetString(kQuitTimeKey).empty()) SetDateTime();
  const auto quitTime = engine::DateTime::ParseIso(Store().GetString(kQuitTimeKey));
  if (!quitTime) return;

  // A clock set back since the last quit would give a negative time, which counts as zero here.
  const auto away = std::max(Now().AsUtc() - quitTime->AsUtc(), std::chrono::seconds{0});
  // Only whole periods of ten minutes count: 95 minutes away adds 9, and 9 minutes add 0.
  offAwardDiamCount += away >= std::chrono::days{1} ? kAwardForADay : static_cast<int>(away / kTimePerAward);
  if (offAwardDiamCount > 0) {
    ShowOfflineReward();
  } else {
    isShowOfflineAward = false;
  }
}

void DDOL::ShowOfflineReward() {
  Node* panel = engine::FindNode("ui_map/OfflineReward_Panel");
  if (!panel) return;
  panel->SetActive(true);
  isShowOfflineAward = false;
}

void DDOL::SetPaused(bool paused) {
  // Either node, or its audio source, may be absent, and it is then skipped.
  for (const Node* node : {engine::FindNode("uiAudio"), GetNode().Find("MusicManager")}) {
    if (auto* source = node ? node->Get<engine::AudioSource>() : nullptr) source->SetEnabled(!paused);
  }
  engine::World::Current().GetTime().scale = paused ? 0 : 1;
}

void DDOL::ShowAwardToast(std::string msg, Node& parent) {
  Node& toast = engine::Instantiate("UI/Award_toastImg", &parent);
  SetLabel(toast, "Text", std::move(msg));
  // The toast needs at least one component, since its first one carries the delayed call.
  toast.Components().front()->CallLater("Destroy", kToastSeconds, [&toast] { toast.Destroy(); });
}

}  // namespace game::ad
