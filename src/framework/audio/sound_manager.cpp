/*
 * Loads the clips of the "Audio" folder once and plays them by name. Sound, music and vibration
 * each check their own setting at the moment of the call, so a changed setting affects the next
 * call. ShadowCtrl checks none and simply applies its argument.
 */
#include "framework/audio/sound_manager.h"

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "framework/save/data_manager.h"
#include "world/scene/game_scene.h"

namespace game {

void SoundManager::OnCreate() {
  if (!instance) instance = this;
  bgMusicAudioSource = &GetNode().Require<engine::AudioSource>();
  // If two clips share a name, emplace keeps the first.
  for (const auto& clip : engine::AudioClip::LoadFolder("Audio")) audioDic.emplace(clip->name, clip);
}

void SoundManager::PlaySound(std::string_view soundName, float volume) {
  if (Settings().isPlaySound) engine::PlayClip(GetAudioClip(soundName), volume);
}

void SoundManager::PlayAnimalSound(std::string_view name, float volume) {
  // The message appears only while sounds are switched on; PlaySound repeats both checks.
  if (Settings().isPlaySound && !audioDic.contains(name)) engine::Log("暂无当前音效");
  PlaySound(name, volume);
}

void SoundManager::PlayBgMusic(std::string_view soundName, float volume) {
  auto clip = GetAudioClip(soundName);
  // An unknown name leaves the current tune running, because this comes before Stop.
  if (!clip) return;
  bgMusicAudioSource->Stop();
  bgMusicAudioSource->clip = std::move(clip);
  bgMusicAudioSource->SetVolume(volume);
  if (Settings().isPlayMusic) bgMusicAudioSource->Play();
}

engine::Asset<engine::AudioClip> SoundManager::GetAudioClip(std::string_view name) const {
  const auto found = audioDic.find(name);
  return found == audioDic.end() ? nullptr : found->second;
}

void SoundManager::Vibrate() {
  if (Settings().isVibrate) engine::Platform::Current().Vibrate();
}

void SoundManager::ShadowCtrl(bool isShow) {
  engine::Renderer::Current().SetShadows(isShow);
  // The renderer switch works in any scene, but the objects exist only with a game scene.
  if (!GameScene::instance) return;
  for (const auto& object : GameScene::instance->highQualityObjs) object->SetActive(isShow);
}

}  // namespace game
