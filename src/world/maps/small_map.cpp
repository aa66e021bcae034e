/*
 * Scrolls the mini-map's picture so that the player's place stays at its fixed centre, and sets
 * the landmarks, the boss area's sketch and the edge arrows on it. OnMap turns world metres into
 * picture units counted from the world's origin, and PlaceOnPicture adds where that origin lies
 * from the pivot. Marks, scrolling and sketch all rest on OnMap, so a change of scale there moves
 * them together. Landmarks are made once on the first frame as children of the picture and scroll
 * with it; the rest is placed anew after each frame.
 */
#include "world/maps/small_map.h"

#include "creatures/spawning/enemy_born.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/config/path_data.h"
#include "framework/items/prop_id.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "world/player/player_ctrl.h"
#include "world/scene/boss_area.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr float kMetresAcrossPicture = 1000;
/// Where the world's origin lies on the mini-map's picture, from its pivot.
constexpr Vec2 kOrigin{1000, 1050};

/// An icon nearer to the centre than this needs no arrow; the arrows stand on a circle just beyond.
constexpr float kShowDistance = 100;
constexpr float kArrowRadius = 110;

void Mark(engine::ui::Rect& picture, Vec2 origin, std::string_view sprite, Vec3 place) {
  Node& marker = engine::Instantiate("UI/landmark", &picture.GetNode());
  ShowIcon(marker.Require<engine::ui::Image>(), sprite);
  marker.SetLocalPosition({origin + OnMap(place, picture.Size()), 0});
}

}  // namespace

// World x becomes the picture's x and world z its y; height is dropped. On a picture of 2000 by
// 2000 units, a place at x 250 and z -100 gives (500, -200).
Vec2 OnMap(Vec3 place, Vec2 pictureSize) { return Vec2(place.x, place.z) * pictureSize / kMetresAcrossPicture; }

// The sign flips because yaw and the picture's angle run opposite ways: a body facing world +x has
// yaw 90, and an upward arrow needs -90 to point right.
void PointLikePlayer(Node& arrow) { arrow.SetLocalEuler({0, 0, -ThePlayer().MovingBody().Euler().y}); }

void MarkLandmarks(engine::ui::Rect& picture, Vec2 origin) {
  Mark(picture, origin, "Kit/marker_house", GameScene::kCamp);
  for (const Node* pad : GameScene::instance->nativeBuildings->Require(GameScene::kPadParent).Children()) {
    Mark(picture, origin, "Kit/marker_pad", pad->Position());
  }
}

void MarkHabitats(engine::ui::Rect& picture, Vec2 origin) {
  for (const Node* volume : GameScene::instance->enemyBornPointList->Children()) {
    const auto* spawner = volume->Get<EnemyBorn>();
    // Also guards front() below, which needs at least one entry in the list.
    if (!spawner || spawner->enemyBorn.empty()) continue;
    Mark(picture, origin, fmt::format("Sprite2D/{}", PropName(spawner->enemyBorn.front().propID)), volume->Position());
  }
}

void SmallMap::Describe(engine::Fields<SmallMap>& fields) {
  fields.Add("map_img", &SmallMap::map_img)
      .Add("player_img", &SmallMap::player_img)
      .Add("center", &SmallMap::center)
      .Add("areaPlan", &SmallMap::areaPlan);
  fields.Method("ShowMap", &SmallMap::ShowMap).Method("CloseMap", &SmallMap::CloseMap);
}

Vec3 SmallMap::PlaceOnPicture(Vec3 place) const { return {kOrigin + OnMap(place, map_img->Size()), 0}; }

void SmallMap::OnFirstFrame() { MarkLandmarks(*map_img, kOrigin); }

void SmallMap::OnAfterFrame() {
  // Moving the picture by the negative of the player's place brings that place to the parent's
  // origin. A player at the world's origin puts the picture at (-1000, -1050).
  map_img->GetNode().SetLocalPosition(-PlaceOnPicture(ThePlayer().GetNode().Position()));
  PointLikePlayer(*player_img);
  ShowArea();
}

void SmallMap::ShowArea() {
  const Vec3 place = ThePlayer().GetNode().Position();
  const auto area =
      std::ranges::min_element(kBossAreas, {}, [&](const BossArea& one) { return glm::distance(one.position, place); });
  areaPlan->SetActive(!GameScene::instance->IsInOpenWorld());
  areaPlan->SetLocalPosition(PlaceOnPicture(area->position));
  for (const Node* boss : GameScene::instance->bossList) {
    if (!boss || !boss->IsActiveInScene()) continue;
    // The sketch already stands at the area's place, so its child takes only the offset from
    // there, without kOrigin.
    areaPlan->Require("boss").SetLocalPosition({OnMap(boss->Position() - area->position, map_img->Size()), 0});
  }
}

void SmallMap::ShowMap() { UI().ShowUIPanel(PathData::UIPanel_MapPanel); }

void SmallMap::CloseMap() { UI().HidePnael(PathData::UIPanel_MapPanel); }

void NavMark::OnAfterFrame() {
  Node& node = GetNode();
  // In the map's own units, so that it does not depend on the size of the screen.
  const Vec3 toTarget = target ? node.Parent()->ToLocal(target->Position()) : engine::kZero;
  // Without a target the offset is zero, which counts as on the map and hides the arrow. It also
  // means that a zero vector is never normalized below.
  const bool isOffMap = glm::length(toTarget) >= kShowDistance;
  // Only the child is switched; the node that carries this component stays as it is.
  node.Child(0).SetActive(isOffMap);
  if (!isOffMap) return;
  node.SetLocalPosition(engine::Normalized(toTarget) * kArrowRadius);
  // Measured from straight up: a target due right, at (150, 0), gives 90 and so a turn of -90.
  node.SetLocalEuler({0, 0, -std::atan2(toTarget.x, toTarget.y) * engine::kRadToDeg});
}

}  // namespace game
