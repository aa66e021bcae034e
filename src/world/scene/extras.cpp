/*
 * Holds four unrelated scene components: a collectable piece, a weather draw, camera culling
 * distances and an orbiting node. The pieces share one count, kept in GameScene, so whichever is
 * touched as the count reaches the goal reveals the logo. The others keep their state to
 * themselves.
 */
#include "world/scene/extras.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr int kWeatherKinds = 5;
constexpr double kWeatherSeconds = 180;
constexpr float kOrbitDegreesPerSecond = 10;

}  // namespace

void LogoPiece::Describe(engine::Fields<LogoPiece>& fields) { fields.Add("logo", &LogoPiece::logo); }

void LogoPiece::OnTriggerEnter(engine::Collider& other) {
  if (other.GetNode().Tag() != "Player") return;
  const int found = ++GameScene::instance->cNum;
  if (found >= kPiecesNeeded && logo) logo->Require<engine::MeshRenderer>().SetEnabled(true);
  // Switched off, a piece cannot be touched and counted again.
  GetNode().SetActive(false);
  engine::Log("{}", found);
}

void WeatherManager::OnFirstFrame() {
  CallRepeatedly("RandomWeather", 0, kWeatherSeconds, [this] {
    currentWeatherNum = engine::Rng().Int(0, kWeatherKinds);
    engine::Log("随机天气 = {}", currentWeatherNum);
  });
}

void LayerCulling::Describe(engine::Fields<LayerCulling>& fields) { fields.Add("layer", &LayerCulling::SetDistances); }

void LayerCulling::SetDistances(const engine::Value& distances) {
  for (const auto& [name, distance] : distances.Members()) {
    // Layers that the data does not name keep the 0 they start with.
    layer[engine::Layer::Named(name).index] = engine::Read<float>(distance);
  }
}

void LayerCulling::OnFirstFrame() {
  auto& cam = GetNode().Require<engine::Camera>();
  cam.layerDistances = layer;
  cam.sphericalCulling = true;
}

void test::Describe(engine::Fields<test>& fields) { fields.Add("c", &test::c); }

void test::OnFrame() {
  // Scaled by the frame's duration, the pace does not depend on the frame rate: at 10 degrees a
  // second, a full circle takes 36 seconds.
  if (c) GetNode().RotateAround(c->Position(), engine::kUp, kOrbitDegreesPerSecond * engine::DeltaTime());
}

}  // namespace game
