/*
 * Numbers each playing of a clip and maps that number to SDL_mixer's single music stream or one of
 * its effect channels. `Play` gives out a number and calls `onPlay` even without a device, so
 * callers need not know whether sound is available. Later calls look the number up through
 * `Device::With` and do nothing once another sound has taken its place.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;

int Level(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

struct Mixer::Device {
  Device() { channels.fill(kNoVoice); }
  // Sounds are halted before their data is freed, and the data is freed before the mixer closes.
  // Left to the members' own destructors, the freeing would come after `Mix_CloseAudio`.
  ~Device() {
    Mix_HaltChannel(-1);
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayMusic(const AudioClip& clip, Voice voice, float volume, bool loop) {
    Mix_HaltMusic();
    music.reset(Mix_LoadMUS(clip.file.c_str()));
    musicVoice = voice;
    Mix_VolumeMusic(Level(volume));
    if (music) Mix_PlayMusic(music.get(), loop ? -1 : 0);
  }

  void PlayEffect(const AudioClip& clip, Voice voice, float volume, bool loop) {
    // Each file is loaded once and shared by its later playings. A failed load leaves null here
    // and is tried again next time.
    auto& chunk = effects.try_emplace(clip.file, nullptr, Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
    // In a din that fills every channel, one more sound is not missed.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    channels[channel] = voice;
    // A channel keeps the volume of its previous sound, so it is set anew before playing.
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
  }

  template <class OnMusic, class OnChannel>
  void With(Voice voice, OnMusic onMusic, OnChannel onChannel) {
    // Unused channels and an unused `musicVoice` also hold `kNoVoice`; without this check, a
    // source that never played would act on them.
    if (voice == kNoVoice) return;
    if (voice == musicVoice) onMusic();
    if (const auto found = std::ranges::find(channels, voice); found != channels.end()) {
      onChannel(static_cast<int>(found - channels.begin()));
    }
  }

  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> effects;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
  Voice musicVoice = kNoVoice;
  std::array<Voice, kChannels> channels{};
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

bool Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    // Balances the successful init above, as no `Device` exists yet to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  device = std::make_unique<Device>();
  return true;
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop) {
  if (onPlay) onPlay(clip, volume);
  const Voice voice = nextVoice++;
  if (device) ((*device).*(clip.isMusic ? &Device::PlayMusic : &Device::PlayEffect))(clip, voice, volume, loop);
  return voice;
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (!device) return;
  device->With(
      voice, [=] { Mix_VolumeMusic(Level(volume)); }, [=](int channel) { Mix_Volume(channel, Level(volume)); });
}

void Mixer::SetPaused(Voice voice, bool paused) {
  if (device) device->With(voice, paused ? Mix_PauseMusic : Mix_ResumeMusic, paused ? Mix_Pause : Mix_Resume);
}

void Mixer::Stop(Voice voice) {
  if (device) device->With(voice, Mix_HaltMusic, Mix_HaltChannel);
}

void Mixer::Suspend(bool suspended) {
  if (device) SDL_PauseAudio(suspended ? 1 : 0);
}

}  // namespace engine
