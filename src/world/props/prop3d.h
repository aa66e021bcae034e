#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class RigidBody;
}  // namespace engine

namespace game {

enum class PropID;
struct MapAssetsGoData;

/// Something in the world to gather or pick up. It hands out its drops a fifth at a time under a tool, leaves the
/// world when it is exhausted or picked, and comes back after its reset time.
class Prop3D : public engine::Component {
 public:
  static void Describe(engine::Fields<Prop3D>& fields);

  /// Whether it can be gathered now: it has a row and has not been taken.
  bool IsAvailable() const { return mapAssetsGoData && !isTaken; }
  bool IsPickedByHand() const;

  /// One gathering hit. Nothing changes unless all that the hit yields fits into the pocket.
  void ExtractPickUpProp();
  /// Takes the object out of the world.
  void HideProp();
  void ResetAsset();

  void OnCreate() override;
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  PropID propID{};
  /// Null when the tables have no row for it.
  const MapAssetsGoData* mapAssetsGoData = nullptr;
  engine::Handle<engine::RigidBody> rb;
  /// A dropped item from the pool, which goes back there instead of resetting.
  bool isInstrance = false;

 private:
  void GetAssetsPropList();
  void Fell();
  engine::Task Topple();
  void DampCrown();
  void RaiseCrown();
  void TipOver();
  /// Whether it can be faded: one material, of the lit kind.
  bool IsFadable() const;
  void MaterialLucency();
  void Vanish();
  void BeginFade();
  engine::Task Fade();
  engine::Task FadeIn();
  void SetFadeAlpha(float alpha);
  void EndFade();
  engine::Task Settle();

  /// The drops still to hand out, in the order drawn, and how many each hit takes.
  std::vector<PropID> propList;
  int extractNum = 0;
  bool isTaken = false;
  bool isCheckPhysics = true;

  /// A tree's crown, which falls, and where it stood.
  engine::Handle<engine::Node> body_top;
  engine::Transform crownPlace;
  /// The part that vanishes when the object is taken.
  engine::Handle<engine::Node> hideNode;

  /// The material that is being faded, and its rendering mode before.
  std::shared_ptr<engine::Material> lucencyMaterial;
  int rawRenderingMode = 0;
  engine::TaskHandle fade;
};

}  // namespace game
