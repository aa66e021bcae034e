#include "world/maps/screen_ui_trace.h"

#include <cmath>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "framework/util/calculate_utils.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The shares of the screen's width and height that a trace stays between.
constexpr float kScreenMinScale = 0.2F;
constexpr float kScreenMaxScale = 0.8F;
/// Within so many pixels of its target a trace needs no arrow.
constexpr float kOnTargetPixels = 15;

}  // namespace

void ScreenUITrace::Describe(engine::Fields<ScreenUITrace>& fields) {
  fields.Add("arrow", &ScreenUITrace::arrow).Add("disText", &ScreenUITrace::disText);
}

void ScreenUITrace::Init(engine::Node& target, engine::Camera& camera) {
  targetSprite3D = &target;
  playerCamera = &camera;
  OnAfterFrame();
}

void ScreenUITrace::OnAfterFrame() {
  if (!targetSprite3D || !playerCamera) return;
  const Vec2 screen = engine::ScreenSize();
  const Vec3 seen = playerCamera->WorldToScreen(targetSprite3D->Position());
  // What lies behind the camera is projected mirrored.
  const bool isBehind = seen.z < 0;
  const Vec2 wanted = isBehind ? Vec2(kScreenMaxScale * screen.x - seen.x, 0) : Vec2(seen);
  const Vec2 place = glm::clamp(wanted, screen * kScreenMinScale, screen * kScreenMaxScale);
  GetNode().SetPosition({place, 0});

  arrow->SetActive(isBehind || glm::distance(Vec2(seen), place) >= kOnTargetPixels);
  arrow->SetEuler(CalculateUtils::Look2DTargetAngle(GetNode(), seen) + Vec3(0, 0, isBehind ? 180 : 0));

  const float metres = glm::distance(ThePlayer().GetNode().Position(), targetSprite3D->Position());
  disText->SetText(fmt::format("{}m", static_cast<int>(metres)));
  // The distance keeps to the side that faces the middle of the screen: clear of the buttons along its edges, and of
  // the arrow, which points out toward the edge.
  auto& label = disText->GetNode().Require<engine::ui::Rect>();
  const Vec2 at = label.AnchoredPosition();
  label.SetAnchoredPosition({at.x, std::abs(at.y) * (place.y < screen.y / 2 ? 1.0F : -1.0F)});
}

}  // namespace game
