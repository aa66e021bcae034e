/*
 * Holds small widgets that show or hide store buttons and trigger interstitials according to what
 * `ADManager` knows. They read `ADManager::_instance` directly, so the gateway must exist before
 * their first frame or check. `InertEnable` components also share one count in the world, which
 * decides when interstitials may start.
 */
#include "adbridge/widgets/channel_buttons.h"

#include "adbridge/gateway/ad_manager.h"
#include "engine/platform/platform.h"

namespace game {
namespace {

using engine::Platform;

constexpr std::string_view kGameCenterDayKey = "vivo_gamecenter_day";

struct InertEnableCount : engine::System {
  int intime = 0;
};

int& Intime() { return engine::World::Current().Get<InertEnableCount>().intime; }

int DayOfMonth() { return Platform::Current().GetCalendar().LocalNow().day; }

}  // namespace

void ADGGType::OnEnable() {
  // The strategy is read when the delay ends, so the node stays visible until then even with
  // adverts off.
  CallLater("hide", kAdvertWidgetDelay, [this] {
    if (ADManager::_instance->ggtype == ADManager::kAdvertsOff) GetNode().SetActive(false);
  });
}

void MoreScript::Describe(engine::Fields<MoreScript>& fields) { fields.Method("clickMore", &MoreScript::clickMore); }

void MoreScript::OnFirstFrame() {
  const ADManager& ads = *ADManager::_instance;
  // The button stays only in a domestic build that has `hasMore` set and is not an application.
  if (!ads.isGuoNei || !ads.hasMore || ads.isApplication) GetNode().SetActive(false);
}

void MoreScript::clickMore() { ADManager::_instance->more(); }

void YszcScripte::Describe(engine::Fields<YszcScripte>& fields) { fields.Method("clickMore", &YszcScripte::clickMore); }

void YszcScripte::OnFirstFrame() {
  if (!ADManager::_instance->isGuoNei) GetNode().SetActive(false);
}

void YszcScripte::clickMore() { ADManager::_instance->yizc(); }

void VivoScript::Describe(engine::Fields<VivoScript>& fields) {
  fields.Add("gamecenterLayer", &VivoScript::gamecenterLayer)
      .Add("btn1", &VivoScript::btn1)
      .Add("btn2", &VivoScript::btn2);
  fields.Method("clickbtn", &VivoScript::clickbtn).Method("open", &VivoScript::open);
}

void VivoScript::OnFirstFrame() {
  const int lastDay = Platform::Current().Store().GetInt(kGameCenterDayKey);
  btn1->SetActive(lastDay != DayOfMonth());
  engine::Log("=======recourdday:{}", lastDay);
}

// Only asks for the game centre. The reward toast and the stored day wait for `OnEntered`, which
// runs when the Java side reports success.
void VivoScript::open() { ADManager::_instance->enterVivoGameCenter({this, &VivoScript::OnEntered}); }

void VivoScript::OnEntered() {
  btn1->SetActive(false);
  btn2->SetActive(false);
  ADManager::_instance->androidToast("恭喜获得奖励");
  Platform::Current().Store().SetInt(kGameCenterDayKey, DayOfMonth());
}

void InertEnable::Describe(engine::Fields<InertEnable>& fields) { fields.Add("isdelay", &InertEnable::isdelay); }

void InertEnable::OnEnable() {
  // Counted before the check, so an enabling includes itself: with `startAdtime` at 3, the first
  // two undelayed ones ask for nothing and the third does.
  ++Intime();
  if (isdelay) {
    CallLater("Check", kAdvertWidgetDelay, [this] { Check(); });
  } else {
    Check();
  }
}

void InertEnable::Check() const {
  engine::Log("{}==onenable{}", GetNode().Name(), Intime());
  // Reads the shared count as it is now, so after a delay it includes components enabled in the
  // meantime. `showInsert` may still refuse the request.
  if (Intime() >= ADManager::_instance->startAdtime) ADManager::_instance->showInsert();
}

}  // namespace game
