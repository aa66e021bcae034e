#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A baked sound. Effects are held in memory; music is streamed.
class AudioClip {
 public:
  /// For example "Audio/button".
  static Asset<AudioClip> Find(std::string_view path);
  static std::vector<Asset<AudioClip>> LoadFolder(std::string_view folder);

  /// The last part of its path.
  std::string name;
  std::filesystem::path file;
  bool isMusic = false;
};

/// Plays a clip once, the same in both ears wherever the camera is. A null clip plays nothing.
void PlayClip(const Asset<AudioClip>& clip, float volume = 1);

/// A place that sound comes from. Only one source can play music at a time.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  /// Plays `clip` from its beginning.
  void Play();
  void Pause();
  /// Goes on after `Pause`; starts `clip` if it was not playing.
  void Resume();
  void Stop();
  /// From `Play` until `Pause` or `Stop`, also when a clip that does not loop has run out.
  bool IsPlaying() const { return state == State::Playing; }
  /// Plays another clip on top. A null clip plays nothing.
  void PlayOneShot(const Asset<AudioClip>& other, float volumeScale = 1);

  void SetVolume(float newVolume);
  float Volume() const { return volume; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Asset<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  /// Sound fades with the distance from the main camera and is silent from here on; 0 is heard everywhere.
  float range = 0;

 private:
  enum class State { Stopped, Playing, Paused };

  float Loudness() const;

  float volume = 1;
  State state = State::Stopped;
  Asset<AudioClip> playing;
  int voice = -1;
};

}  // namespace engine
