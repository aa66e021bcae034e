#include "world/display/head_hp_panel.h"

#include <algorithm>

#include "creatures/bosses/boss_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/assets/assets_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/camera/camera_controls.h"
#include "world/display/damage_display.h"
#include "world/display/screen_room.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr int kBarGroup = 0;
constexpr int kCountdownGroup = 1;
constexpr double kShowSeconds = 3;
constexpr char kHideHeadPanel[] = "HideHeadPanel";
constexpr float kTrailAlpha = 0.5F;

/// At this depth before the camera the panel has its authored size. It grows with the depth, and so keeps its size on
/// the screen: by the depth along the view, not the distance, or a label beside the camera would fill the picture.
constexpr float kNaturalDistance = 7;
/// A label at the camera's eye or behind it, which is not seen, keeps a size that a scale can still be turned from.
constexpr float kNearestDepth = 0.05F;

}  // namespace

void HeadHPPanel::Describe(engine::Fields<HeadHPPanel>& fields) {
  fields.Add("text", &HeadHPPanel::text)
      .Add("bar", &HeadHPPanel::bar)
      .Add("trail", &HeadHPPanel::trail)
      .Add("blueBg", &HeadHPPanel::blueBg)
      .Add("timeText", &HeadHPPanel::timeText)
      .Add("countImg", &HeadHPPanel::countImg)
      .Add("state", &HeadHPPanel::state)
      .Add("damagePoint", &HeadHPPanel::damagePoint);
}

void HeadHPPanel::OnCreate() {
  naturalScale = GetNode().LocalScale();
  naturalPlace = GetNode().LocalPosition();
  if (GetNode().Tag() != "Mount") return;
  // The picture carries the mount's colour, which no creature's tint should darken; the trail shows it paler.
  bar->sprite = blueBg;
  bar->color = engine::kWhite;
  auto& trailImage = trail->GetNode().Require<engine::ui::Image>();
  trailImage.sprite = blueBg;
  trailImage.color = {1, 1, 1, kTrailAlpha};
}

void HeadHPPanel::OnAfterFrame() {
  if (!GameScene::instance) return;
  const engine::Node& camera = ThePlayer().cameraContrlos->GetNode();
  engine::Node& node = GetNode();
  node.SetRotation(camera.Rotation());
  const float depth = glm::dot(node.Position() - camera.Position(), camera.Forward());
  const float growth = std::max(depth, kNearestDepth) / kNaturalDistance;
  // A mount's panel is always up, and should not be read across the whole island.
  node.SetLocalScale(naturalScale * (node.Tag() == "Mount" ? std::min(growth, 1.0F) : growth));
  KeepInView();
}

void HeadHPPanel::KeepInView() {
  engine::Node& node = GetNode();
  node.SetLocalPosition(naturalPlace);
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  // A label brought to the screen's edge for a creature out of view would name nothing that can be seen.
  const engine::Vec3 seen = camera->WorldToScreen(node.Position());
  const bool inView = seen.z > 0 && engine::Box2{engine::Vec2(0), engine::ScreenSize()}.Contains(engine::Vec2(seen));
  node.Require<engine::ui::Group>().alpha = inView ? 1 : 0;
  if (!inView) return;
  const auto box = ScreenBoxOfWorldLabel(node, *camera, damagePoint.Get());
  if (!box) return;
  const engine::Vec2 by = RoomOnScreen(*box);
  if (by == engine::Vec2(0)) return;
  const float depth = camera->WorldToScreen(node.Position()).z;
  const float metresInView = camera->orthographicSize > 0
                                 ? 2 * camera->orthographicSize
                                 : 2 * depth * std::tan(camera->fieldOfView / 2 * engine::kDegToRad);
  const float metresPerPixel = metresInView / static_cast<float>(camera->PictureSize().y);
  const engine::Node& eye = camera->GetNode();
  node.SetPosition(node.Position() + (eye.Right() * by.x + eye.Up() * by.y) * metresPerPixel);
}

void HeadHPPanel::UpdateHeadPanel(EnemyAI& creature, bool isDeley) {
  if (creature.IsFallen() && dynamic_cast<BossAI*>(&creature)) return;
  CancelCalls(kHideHeadPanel);
  if (isDeley) HideSoon();
  GetNode().SetActive(true);
  ShowValues(creature.lv, creature.aiName, creature.hp, creature.maxHp);
  currentEnemyAI = &creature;
}

void HeadHPPanel::UpdateHeadPanel(const MountAI& mount) { ShowValues(mount.lv, mount.aiName, mount.hp, mount.maxHp); }

void HeadHPPanel::ShowValues(int level, const std::string& name, int hp, int maxHp) {
  text->SetText(fmt::format("LV{} {}", level, name));
  bar->fillAmount = maxHp > 0 ? engine::Clamp01(static_cast<float>(hp) / static_cast<float>(maxHp)) : 0;
  trail->slowChange = true;
}

void HeadHPPanel::DeleyHide() {
  if (!currentEnemyAI || !currentEnemyAI->IsFallen()) HideSoon();
}

void HeadHPPanel::HideSoon() {
  CancelCalls(kHideHeadPanel);
  CallLater(kHideHeadPanel, kShowSeconds, [this] { HideHeadPanel(); });
}

void HeadHPPanel::HideHeadPanel() { GetNode().SetActive(false); }

void HeadHPPanel::ShowResetTimeCount() {
  CancelCalls(kHideHeadPanel);
  if (!currentEnemyAI) return;
  EnemyAI& creature = *currentEnemyAI;
  GetNode().Child(kCountdownGroup).SetActive(true);
  GetNode().Child(kBarGroup).SetActive(false);
  state->SetText(std::string(kFaintedState));
  creature.dizzyEffectObj = &Assets().GetEffect("Dizzy", creature.headEffectPoint, engine::kZero);
  creature.dieTime = static_cast<float>(creature.resetTime);
  countImg->fillAmount = 1;
  ShowTimeLeft(creature.resetTime);
  countdown.Stop();
  countdown = StartPausingTask(CountDown());
}

engine::Task HeadHPPanel::CountDown() {
  while (currentEnemyAI->dieTime > 0) {
    co_await engine::Seconds(1);
    if (currentEnemyAI->IsWaitedFor()) continue;
    EnemyAI& creature = *currentEnemyAI;
    countImg->fillAmount = creature.dieTime / static_cast<float>(creature.resetTime);
    ShowTimeLeft(static_cast<int>(--creature.dieTime));
  }
}

void HeadHPPanel::ShowTimeLeft(int seconds) { timeText->SetText(fmt::format("{} 秒后重置", seconds)); }

void HeadHPPanel::ResetPanel() {
  countdown.Stop();
  GetNode().Child(kCountdownGroup).SetActive(false);
  GetNode().Child(kBarGroup).SetActive(true);
  trail->Refill();
  HideHeadPanel();
}

void HeadHPPanel::ShowDamageText(int value) {
  // A number on a hidden panel would never play out and return to its pool.
  if (!GetNode().IsActiveInScene()) return;
  Assets().GetDamageText(*damagePoint).Require<DamageText>().Show(value);
}

}  // namespace game
