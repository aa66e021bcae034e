/*
 * Enabling copies the stored settings onto the toggles, each toggle writes its own value back into
 * the same record in memory, and disabling saves that record. Music, vibration and shadow also
 * take effect through the sound manager, while the sound toggle only stores its flag. Going back
 * to the menu saves the progress too, and a separate counter follows the hidden buttons.
 */
#include "framework/panels/setting_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"

namespace game {
namespace {

constexpr int kSecretTaps = 4;

}  // namespace

void SettingPanel::Describe(engine::Fields<SettingPanel>& fields) {
  fields.Extends<UI_Ctrl>()
      .Add("lNum", &SettingPanel::lNum)
      .Add("backHome_bt", &SettingPanel::backHome_bt)
      .Add("music", &SettingPanel::music)
      .Add("sound", &SettingPanel::sound)
      .Add("vibrate", &SettingPanel::vibrate)
      .Add("shadow", &SettingPanel::shadow)
      .Add("secret", &SettingPanel::secret);
  fields.Method("MusicToggleClick", &SettingPanel::MusicToggleClick)
      .Method("SoundToggleClick", &SettingPanel::SoundToggleClick)
      .Method("VibrateToggleClick", &SettingPanel::VibrateToggleClick)
      .Method("ShadowToggleClick", &SettingPanel::ShadowToggleClick)
      .Method("OnColseClick", &SettingPanel::OnColseClick)
      .Method("OnBackHomeCLick", &SettingPanel::OnBackHomeCLick)
      .Method("OnButtonClick", &SettingPanel::OnButtonClick);
}

void SettingPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
  backHome_bt->SetActive(engine::World::Current().SceneName() != GameManager::kMenuScene);

  const SaveSystemData& settings = Settings();
  // Set silently, so that merely opening the panel does not run the click handlers, which would
  // pause or resume the music and vibrate.
  music->SetOnSilently(settings.isPlayMusic);
  sound->SetOnSilently(settings.isPlaySound);
  vibrate->SetOnSilently(settings.isVibrate);
  shadow->SetOnSilently(settings.isShowShadow);

  ADManager& ads = *ADManager::_instance;
  ads.DelayShowInsert(ADManager::kPanelInsertDelay);
  ads.DelayShowCommonInsertOnOppo();
  ads.hideBanner(true);
}

void SettingPanel::OnDisable() {
  // The toggles change the settings only in memory, so without this their changes would not be
  // written by this panel. The save is skipped when the data manager is already gone.
  if (DataManager::instance) SaveSettings();
}

void SettingPanel::MusicToggleClick(bool isToggle) {
  Settings().isPlayMusic = isToggle;
  engine::AudioSource& source = *Sound().bgMusicAudioSource;
  isToggle ? source.Resume() : source.Pause();
}

void SettingPanel::SoundToggleClick(bool isToggle) { Settings().isPlaySound = isToggle; }

void SettingPanel::VibrateToggleClick(bool isToggle) {
  Settings().isVibrate = isToggle;
  Sound().Vibrate();
}

void SettingPanel::ShadowToggleClick(bool isToggle) {
  Settings().isShowShadow = isToggle;
  SoundManager::ShadowCtrl(isToggle);
}

void SettingPanel::OnBackHomeCLick() {
  // The progress is saved before the menu scene is loaded, while this scene is still there.
  SaveProgress();
  EventListener::RemoveOverallListener();
  Sound().PlayBgMusic(SoundName::music_menuScene, 1);
  engine::World::Current().LoadScene(GameManager::kMenuScene);
}

void SettingPanel::OnButtonClick(int sum) {
  // Only the next number counts. With lNum at 2, a tap on 3 moves it to 3, while a tap on 1, 2 or
  // 4 leaves it at 2 instead of starting over. Closing the panel does not set it back either.
  if (sum == lNum + 1) lNum = sum;
  if (lNum >= kSecretTaps) secret->SetActive(true);
}

}  // namespace game
