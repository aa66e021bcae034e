#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "framework/audio/sound_name.h"

namespace game {

/// The sound of a tap on a control.
class SoundPlay : public engine::Component, public engine::ui::ClickHandler {
 public:
  static void Describe(engine::Fields<SoundPlay>& fields);
  void OnPointerClick(const engine::ui::PointerEvent& event) override;

  std::string soundName = SoundName::button;
  float volume = 1;
};

}  // namespace game
