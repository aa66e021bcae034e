/*
 * Shows the island's map: habitats and landmarks are marked once, on creation, while the player's
 * marker is placed anew at each opening. Both use the same origin, so the marks and the player
 * agree.
 */
#include "world/maps/map_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/maps/small_map.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

/// Where the world's origin lies on the picture, from its pivot.
constexpr engine::Vec2 kOrigin{500, 525};

}  // namespace

void MapPanel::Describe(engine::Fields<MapPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("mapZooImg", &MapPanel::mapZooImg).Add("playerPos", &MapPanel::playerPos);
  fields.Method("OnClose", &MapPanel::PlayUICloseAnim);
}

void MapPanel::OnCreate() {
  MarkHabitats(*mapZooImg, kOrigin);
  MarkLandmarks(*mapZooImg, kOrigin);
  // Done after the marks are made, so that the player's marker comes after them among its siblings
  // and is not covered.
  playerPos->MoveToLast();
}

void MapPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
  ADManager::_instance->DelayShowCommonInsertOnOppo();

  playerPos->SetActive(GameScene::instance->IsInOpenWorld());
  // Placed once per opening; the marker does not follow the player while the map stays open.
  playerPos->SetLocalPosition({kOrigin + OnMap(ThePlayer().GetNode().Position(), mapZooImg->Size()), 0});
  PointLikePlayer(*playerPos);
  if (const auto* guide = GuidanceMananger::Running()) guide->tipsText->GetNode().Parent()->SetActive(false);
}

}  // namespace game
