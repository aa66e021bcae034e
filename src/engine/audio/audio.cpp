/*
 * Finds sound files among the content and plays them through the current world's `Mixer`. An
 * `AudioSource` keeps the voice number that its last `Play` got, and pausing, resuming, stopping
 * and volume changes reach the sound through that number. What the mixer gets as volume is worked
 * out by `Loudness` from the distance to the main camera.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr std::string_view kEffectExtension = ".wav";
constexpr std::string_view kMusicExtension = ".ogg";

}  // namespace

Asset<AudioClip> AudioClip::Find(std::string_view path) {
  return content::Cached<AudioClip>(path, [path]() -> Asset<AudioClip> {
    // Effects are tried first, so a path that exists with both extensions becomes an effect.
    for (const auto extension : {kEffectExtension, kMusicExtension}) {
      if (const auto file = content::FindFile(path, extension)) {
        return std::make_shared<AudioClip>(
            AudioClip{std::string(content::NameOf(path)), *file, extension == kMusicExtension});
      }
    }
    return nullptr;
  });
}

std::vector<Asset<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
  std::vector<Asset<AudioClip>> clips;
  for (const auto extension : {kEffectExtension, kMusicExtension}) {
    for (const auto& path : content::ListFiles(folder, extension)) clips.push_back(Find(path));
  }
  return clips;
}

void PlayClip(const Asset<AudioClip>& clip, float volume) {
  if (clip && volume > 0) Mixer::Current().Play(*clip, volume, false);
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip)
      .Add("loop", &AudioSource::loop)
      .Add("playOnEnable", &AudioSource::playOnEnable);
  fields.Add("volume", &AudioSource::volume).Add("range", &AudioSource::range);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Must come before the new voice is taken: once `voice` is overwritten, the old sound can no
  // longer be reached.
  Stop();
  if (!clip) return;
  playing = clip;
  state = State::Playing;
  voice = Mixer::Current().Play(*clip, Loudness(), loop);
  // A lasting sound follows the listener's distance.
  if (loop && range > 0) CallRepeatedly("Follow", 0, 0.1, [this] { SetVolume(volume); });
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  Mixer::Current().SetPaused(voice, true);
}

void AudioSource::Resume() {
  // `clip` may have been replaced since `Play`; `playing` tells which clip the voice belongs to.
  if (state == State::Stopped || playing != clip) return Play();
  state = State::Playing;
  Mixer::Current().SetPaused(voice, false);
}

void AudioSource::Stop() {
  if (state == State::Stopped) return;
  state = State::Stopped;
  CancelAllCalls();
  Mixer::Current().Stop(voice);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& other, float volumeScale) {
  // No voice is kept, so `Stop` and `SetVolume` do not reach this sound.
  PlayClip(other, Loudness() * volumeScale);
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  Mixer::Current().SetVolume(voice, Loudness());
}

float AudioSource::Loudness() const {
  const Camera* listener = range > 0 ? Camera::Main() : nullptr;
  if (!listener) return volume;
  // With range 10, a distance of 5 gives nearness 0.5 and a quarter of the volume.
  const float nearness = Clamp01(1 - glm::distance(listener->GetNode().Position(), GetNode().Position()) / range);
  return volume * nearness * nearness;
}

}  // namespace engine
