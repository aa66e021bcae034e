#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "framework/audio/sound_name.h"

namespace game {

/// Plays sounds and music and vibrates the device, as far as the settings allow. It also switches the shadows.
class SoundManager : public engine::Component {
 public:
  static inline engine::Handle<SoundManager> instance;

  void OnCreate() override;

  /// A name without a clip plays nothing.
  void PlaySound(std::string_view soundName, float volume = 1);
  void PlayAnimalSound(std::string_view name, float volume = 1);
  /// While the music is switched off the tune is only remembered.
  void PlayBgMusic(std::string_view soundName, float volume);
  /// For those who play it on a source of their own; null when there is none.
  engine::Asset<engine::AudioClip> GetAudioClip(std::string_view name) const;
  void Vibrate();
  /// Shadows, and with them the game scene's high-quality objects.
  static void ShadowCtrl(bool isShow);

  engine::Handle<engine::AudioSource> bgMusicAudioSource;

 private:
  std::map<std::string, engine::Asset<engine::AudioClip>, std::less<>> audioDic;
};

inline SoundManager& Sound() { return *SoundManager::instance; }

}  // namespace game
