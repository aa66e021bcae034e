/*
 * Plays the configured clip when its control is clicked, and stays silent while no SoundManager
 * exists.
 */
#include "framework/audio/sound_play.h"

#include "framework/audio/sound_manager.h"

namespace game {
namespace {

constexpr float kButtonVolume = 0.5F;

}  // namespace

void SoundPlay::Describe(engine::Fields<SoundPlay>& fields) {
  fields.Add("soundName", &SoundPlay::soundName).Add("volume", &SoundPlay::volume);
}

void SoundPlay::OnPointerClick(const engine::ui::PointerEvent&) {
  // The standard button clip replaces whatever volume was set with 0.5; other clips keep theirs.
  if (soundName == SoundName::button) volume = kButtonVolume;
  if (SoundManager::instance) Sound().PlaySound(soundName, volume);
}

}  // namespace game
