/*
 * Checks that highlighting an object and fading a material can both be undone. The first test
 * builds a small node tree, adds and removes its outline through MaterialUtils, and compares the
 * markers on the nodes with what the camera's outline effect has registered. The second drives one
 * material through a series of rendering modes and reads back its properties, queue and keywords.
 */
#include "engine/render/material.h"
#include "engine/render/outline.h"
#include "engine/scene/template.h"
#include "framework/rendering/material_modify.h"
#include "framework/rendering/material_utils.h"
#include "framework/scene_fixtures.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::OutlineEffect;
using engine::OutlineMarker;
using Highlight = IslandTest;

// The effect sits on the camera's node, so it exists only while GameScene and its player do. Each
// test that calls this needs the island scene running.
OutlineEffect& CameraEffect() {
  return GameScene::instance->player->cameraContrlos->GetNode().Require<OutlineEffect>();
}

// The outline reaches the object and its direct children, and only those of them that are there to see.
TEST_F(Highlight, AnOutlineTakesTheObjectAndItsRunningChildrenOnly) {
  // Each child stands for one case: near is active with a renderer, deep is a grandchild, away has
  // a renderer but is inactive, and bare has nothing to draw.
  Node& rock = engine::Template::FromYaml("rock", R"(
    MeshRenderer: {model: Models/Props/D_Rock_S}
    children:
      near: {MeshRenderer: {model: Models/Props/D_Rock_S}, children: {deep: {MeshRenderer: {model: Models/Props/D_Rock_S}}}}
      away: {active: false, MeshRenderer: {model: Models/Props/D_Rock_S}}
      bare: {}
  )")
                   ->Instantiate({238, 1, 270}, engine::kNoRotation, nullptr);
  // Find must succeed for the path, since its result is dereferenced. A null answer therefore
  // means that the node is there but carries no marker.
  const auto marker = [&](std::string_view path) { return rock.Find(path)->Get<OutlineMarker>(); };
  OutlineEffect& effect = CameraEffect();

  MaterialUtils::instance->Add3DOutline(rock);
  EXPECT_TRUE(effect.IsEnabled());
  ASSERT_NE(rock.Get<OutlineMarker>(), nullptr);
  ASSERT_NE(marker("near"), nullptr);
  // An inactive child still gets a marker, but the effect does not register it. Having a marker
  // and being registered are separate facts, checked separately.
  ASSERT_NE(marker("away"), nullptr);
  EXPECT_EQ(marker("near/deep"), nullptr);
  EXPECT_EQ(marker("bare"), nullptr);
  EXPECT_TRUE(effect.IsRegistered(*rock.Get<OutlineMarker>()));
  EXPECT_TRUE(effect.IsRegistered(*marker("near")));
  EXPECT_FALSE(effect.IsRegistered(*marker("away")));

  MaterialUtils::instance->Remove3DOutline(rock);
  EXPECT_FALSE(effect.IsEnabled());
  // Removal keeps the marker components and marks them hidden, so the pointers stay usable here.
  for (const OutlineMarker* each : {rock.Get<OutlineMarker>(), marker("near"), marker("away")}) {
    EXPECT_TRUE(each->hidden);
    EXPECT_FALSE(effect.IsRegistered(*each));
  }
  MaterialUtils::instance->Add3DOutline(rock);
  EXPECT_FALSE(rock.Get<OutlineMarker>()->hidden);
  // Adding the outline again reuses the hidden markers: rock, near and away make 3, where fresh
  // ones would give 6. The inactive away is part of that count.
  EXPECT_EQ(rock.GetAllInChildren<OutlineMarker>(true).size(), 3U);
}

// A material that faded out and back is drawn as it was before.
TEST_F(Highlight, AFadedMaterialComesBackOpaque) {
  using Mode = MaterialModify::RenderingMode;
  // One material serves all the cases, so each mode must also clear the keywords and values that
  // the mode before it set. Fade turns _ALPHABLEND_ON on, for example, and Transparent must turn
  // it off again.
  engine::Material material;
  struct Expected {
    Mode mode;
    int source, destination, depth, queue;
    bool alphaTest, alphaBlend, premultiplied;
  };
  for (const Expected& want : {Expected{Mode::Fade, 5, 10, 0, 3000, false, true, false},
                               {Mode::Transparent, 1, 10, 0, 3000, false, false, true},
                               {Mode::Cutout, 1, 0, 1, 2450, true, false, false},
                               {Mode::Opaque, 1, 0, 1, 2000, false, false, false}}) {
    MaterialModify::SetMaterialRenderingMode(material, want.mode);
    const int mode = static_cast<int>(want.mode);
    EXPECT_EQ(material.GetInt("_Mode"), mode);
    EXPECT_EQ(material.GetInt("_SrcBlend"), want.source) << mode;
    EXPECT_EQ(material.GetInt("_DstBlend"), want.destination) << mode;
    EXPECT_EQ(material.GetInt("_ZWrite"), want.depth) << mode;
    EXPECT_EQ(material.renderQueue, want.queue) << mode;
    EXPECT_EQ(material.HasKeyword("_ALPHATEST_ON"), want.alphaTest) << mode;
    EXPECT_EQ(material.HasKeyword("_ALPHABLEND_ON"), want.alphaBlend) << mode;
    EXPECT_EQ(material.HasKeyword("_ALPHAPREMULTIPLY_ON"), want.premultiplied) << mode;
  }
  // A value outside the four modes is still written to _Mode, while the queue reads 2000, the same
  // as after the Opaque case just before.
  MaterialModify::SetMaterialRenderingMode(material, static_cast<Mode>(7));
  EXPECT_EQ(material.GetInt("_Mode"), 7);
  EXPECT_EQ(material.renderQueue, 2000);
}

}  // namespace
}  // namespace game
