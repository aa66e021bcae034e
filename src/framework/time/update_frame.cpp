/*
 * Counts frames over half-second periods of real time and shows the rate. The latest rate is used
 * once, four seconds after the first frame, to choose between full quality and a lower render
 * scale without shadows.
 */
#include "framework/time/update_frame.h"

#include "adbridge/gateway/ad_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "framework/audio/sound_manager.h"
#include "framework/save/data_manager.h"

namespace game {
namespace {

constexpr double fpsMeasurePeriod = 0.5;
constexpr double kCheckDelay = 4;
constexpr int kTooSlowFps = 13;
constexpr float kReducedScale = 1 / 1.5F;

}  // namespace

void UpdateFrame::Describe(engine::Fields<UpdateFrame>& fields) {
  fields.Add("m_Text", &UpdateFrame::m_Text).Add("FPS", &UpdateFrame::FPS);
}

void UpdateFrame::OnCreate() {
  engine::Platform::Current().SetTargetFrameRate(FPS);
  m_FpsNextPeriod = engine::RealTime() + fpsMeasurePeriod;
}

void UpdateFrame::OnFirstFrame() {
  m_Text->SetEnabled(ADManager::_instance->isDebug);
  CallLater("CheckResolution", kCheckDelay, [this] { CheckResolution(); });
}

void UpdateFrame::OnFrame() {
  ++m_FpsAccumulator;
  if (engine::RealTime() <= m_FpsNextPeriod) return;
  // The exchange also restarts the count: 30 frames in half a second read as 60.
  m_CurrentFps = static_cast<int>(std::exchange(m_FpsAccumulator, 0) / fpsMeasurePeriod);
  // Counted from the old deadline, not from now, so a late frame shortens the next period instead
  // of shifting them all.
  m_FpsNextPeriod += fpsMeasurePeriod;
  m_Text->SetText(fmt::format("{} FPS", m_CurrentFps));
}

void UpdateFrame::CheckResolution() const {
  // A rate of exactly 13 counts as too slow.
  if (m_CurrentFps > kTooSlowFps) return;
  engine::Renderer::Current().SetRenderScale(kReducedScale);
  Settings().isShowShadow = false;
  SoundManager::ShadowCtrl(false);
}

}  // namespace game
