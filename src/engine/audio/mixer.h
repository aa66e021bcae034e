#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace engine {

/// The sound device. Until it is opened, and where there is none, everything plays in silence.
class Mixer final : public System {
 public:
  /// One playing of a clip. Its number is never given out again.
  using Voice = int;
  static constexpr Voice kNoVoice = -1;

  Mixer();
  ~Mixer() override;
  static Mixer& Current() { return World::Current().Get<Mixer>(); }

  bool Open();

  Voice Play(const AudioClip& clip, float volume, bool loop);
  // These ignore a voice that has ended.
  void SetVolume(Voice voice, float volume);
  void SetPaused(Voice voice, bool paused);
  void Stop(Voice voice);
  /// Holds every voice where it is, as while nobody looks at the game, or lets them all go on again.
  void Suspend(bool suspended);

  /// Told of every clip that starts, heard or not.
  std::function<void(const AudioClip&, float volume)> onPlay;

 private:
  struct Device;

  std::unique_ptr<Device> device;
  Voice nextVoice = 0;
};

}  // namespace engine
