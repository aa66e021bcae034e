/*
 * Puts outline markers on a node and its children and registers them with the outline effect on
 * the player's camera. The markers hold the state and the effect draws them, so adding and
 * removing must change both.
 */
#include "framework/rendering/material_utils.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::OutlineEffect;
using engine::OutlineMarker;

// Null without a scene, a player or its camera controls. The callers then still update the markers
// and skip only the effect.
OutlineEffect* CameraEffect() {
  const PlayerCtrl* player = GameScene::instance ? GameScene::instance->player.Get() : nullptr;
  return player && player->cameraContrlos ? player->cameraContrlos->GetNode().GetInChildren<OutlineEffect>(true)
                                          : nullptr;
}

std::vector<Node*> WithChildren(Node& node) {
  std::vector<Node*> family{&node};
  family.insert(family.end(), node.Children().begin(), node.Children().end());
  return family;
}

}  // namespace

void MaterialUtils::OnCreate() {
  if (!instance) instance = this;
}

void MaterialUtils::Add3DOutline(Node& go, std::optional<engine::Color> color) {
  OutlineEffect* effect = CameraEffect();
  if (effect) effect->SetEnabled(true);
  for (Node* node : WithChildren(go)) {
    auto* marker = node->Get<OutlineMarker>();
    // Removal hides a marker but leaves it on its node, so a later call finds it and uses it
    // again. A node with neither marker nor mesh is passed over.
    if (!marker && node->Get<engine::MeshRenderer>()) marker = &node->Add<OutlineMarker>();
    // An inactive node may receive a marker here, but it is not registered.
    if (!marker || !node->IsActiveInScene()) continue;
    marker->hidden = false;
    marker->color = color;
    if (effect) effect->Register(*marker);
  }
}

void MaterialUtils::Remove3DOutline(Node& go) {
  OutlineEffect* effect = CameraEffect();
  if (effect) effect->SetEnabled(false);
  for (const Node* node : WithChildren(go)) {
    auto* marker = node->Get<OutlineMarker>();
    if (!marker) continue;
    marker->hidden = true;
    if (effect) effect->Unregister(*marker);
  }
}

}  // namespace game
