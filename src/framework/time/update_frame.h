#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace game {

/// Measures the frame rate. On a device that is too slow four seconds in, it lowers the resolution and
/// switches the shadows off. Its label shows in debug builds only.
class UpdateFrame : public engine::Component {
 public:
  static void Describe(engine::Fields<UpdateFrame>& fields);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CheckResolution() const;

  engine::Handle<engine::ui::Text> m_Text;
  /// The rate to aim for.
  int FPS = 60;
  int m_FpsAccumulator = 0;
  double m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;
};

}  // namespace game
