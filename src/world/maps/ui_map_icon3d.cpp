/*
 * Puts an icon for a world node on the mini-map's picture and an arrow for it at the map's edge.
 * SetUIMapIcon picks the sprite, removes earlier marks, then makes the icon before the arrow,
 * because the arrow's NavMark takes the icon as its target. Both hang under the mini-map and not
 * under the marked node, so OnDestroy has to remove them. flgType and isGlint are read while the
 * marks are made, so set them before calling SetUIMapIcon.
 */
#include "world/maps/ui_map_icon3d.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/assets/assets_manager.h"
#include "world/hud/game_panel.h"
#include "world/maps/small_map.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr float kIconScale = 0.5F;
constexpr float kTutorialGoalScale = 0.25F;
constexpr float kArrowScale = 0.9F;

SmallMap& MiniMap() { return *GameScene::instance->gamePanel->smallMap; }

engine::Color ArrowColor(UIMapIcon3D::MapFlgType type) {
  using enum UIMapIcon3D::MapFlgType;
  switch (type) {
    case Mission:
      return engine::Color::FromBytes(255, 55, 40);
    case Mission_Vice:
      return {0, 1, 0};
    case Symbol:
      return engine::kWhite;
    case Home:
    case Enemy:
      return {1, 0, 0};
  }
  return engine::kClear;
}

}  // namespace

void UIMapIcon3D::Describe(engine::Fields<UIMapIcon3D>& fields) {
  fields.Add("flgType", &UIMapIcon3D::flgType).Add("isGlint", &UIMapIcon3D::isGlint);
}

void UIMapIcon3D::SetUIMapIcon(std::string_view prop) {
  // A building may have a picture for each of its levels.
  for (const std::string_view level : {prop.starts_with('B') ? "_Lv1" : "", "_Lv3", ""}) {
    // For "B_WorkBench" this tries "_Lv1", then "_Lv3", then the bare name; a name without the
    // leading B starts with the bare one. If none is found, the template keeps its own picture.
    sprite = Assets().GetIconSprite2D(fmt::format("Sprite2D/{}{}", prop, level));
    if (sprite) break;
  }
  // Must come before the new marks are made, since they overwrite the handles and the old nodes
  // could no longer be reached.
  RemoveMarks();
  InstantiateFlg();
  InstantiateNavMark();
}

void UIMapIcon3D::InstantiateFlg() {
  icon = &engine::Instantiate("UI/flg", &MiniMap().map_img->GetNode());
  auto& image = icon->Require<engine::ui::Image>();
  if (sprite) image.sprite = sprite;
  // Follows the choice of sprite, because the native size is that of the sprite.
  image.SetNativeSize();
  const float scale = sprite && sprite->name == "gt" ? kTutorialGoalScale : kIconScale;
  icon->SetLocalScale({scale, scale, 1});
  icon->Require<engine::Animator>().SetEnabled(isGlint);
  PlaceIcon();
}

void UIMapIcon3D::InstantiateNavMark() {
  // Hangs under the fixed centre, whereas the icon hangs under the picture and scrolls with it.
  navMark = &engine::Instantiate("UI/navMarkIcon", MiniMap().center);
  navMark->SetLocalScale({kArrowScale, kArrowScale, 1});
  navMark->Require<NavMark>().target = icon;
  navMark->Child(0).Require<engine::ui::Image>().color = ArrowColor(flgType);
}

void UIMapIcon3D::OnPhysicsStep() {
  // There is no icon until SetUIMapIcon has run.
  if (icon) PlaceIcon();
}

void UIMapIcon3D::PlaceIcon() { icon->SetLocalPosition(MiniMap().PlaceOnPicture(GetNode().Position())); }

void UIMapIcon3D::OnDestroy() { RemoveMarks(); }

void UIMapIcon3D::RemoveMarks() {
  if (icon) icon->Destroy();
  if (navMark) navMark->Destroy();
}

}  // namespace game
