#include "world/props/prop3d.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/rendering/material_modify.h"
#include "framework/rendering/material_utils.h"
#include "framework/ui/ui_manager.h"
#include "progression/lottery/main_box_assets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/camera/see_through.h"
#include "world/effects/effect_helpers.h"
#include "world/player/player_ctrl.h"
#include "world/props/drops.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using RenderingMode = MaterialModify::RenderingMode;

/// A hit takes this part of an object's drops.
constexpr int kHitsPerObject = 5;

constexpr double kFallSeconds = 5;
constexpr float kTippingDegrees = 25;
constexpr float kFallenDrag = 10;
constexpr char kDampCrown[] = "DampCrown";

constexpr double kBucketSeconds = 0.3;
constexpr float kLyingBucketSeconds = 4;
constexpr int kBucketApples = 2;

constexpr int kFadeSteps = 10;
constexpr double kFadeStepSeconds = 0.05;
constexpr int kSettleSteps = 4;
constexpr double kSettleStepSeconds = 0.5;

constexpr PropID kSmashing[] = {PropID::D_Rock_M,      PropID::D_IronOrg_M, PropID::D_IronOrg_B, PropID::D_CopperOrg_M,
                                PropID::D_CopperOrg_B, PropID::D_GoldOrg_M, PropID::D_GoldOrg_B};

/// A thing struck with a tool offers its button this far out from its solid part, from whatever side and at whatever
/// size it stands: a reach drawn round the pivot would hardly clear the trunk of a sapling and stand far off a grown
/// one. Two strides, so that the button shows by the time the marker, which counts to the thing's foot, says "1m".
constexpr float kReachBeyondSolid = 1.5F;

/// How far out from the object's upright axis a solid part of it stands, in metres.
float Extent(const engine::Collider& solid, const Node& object) {
  const engine::Vec3 scale = glm::abs(solid.GetNode().WorldScale());
  const float offset = glm::length(engine::Flat(solid.GetNode().ToWorld(solid.Center()) - object.Position()));
  // A box counts as the round trunk that it stands for, half way between its flat sides and its corners.
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&solid)) {
    const engine::Vec2 flat(box->Size().x * scale.x, box->Size().z * scale.z);
    return offset + (glm::length(flat) + std::min(flat.x, flat.y)) / 4;
  }
  if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&solid)) {
    return offset + capsule->Radius() * std::max(scale.x, scale.z);
  }
  return 0;
}

/// Sizes the reach of a thing struck with a tool to its solid parts as they stand, scaled.
void FitReach(const Node& object) {
  auto* reach = object.Get<engine::CapsuleCollider>();
  if (!reach || !reach->IsTrigger() || !object.Find("effectPoint")) return;
  float solid = 0;
  for (const engine::Collider* part : object.GetAllInChildren<engine::Collider>(true)) {
    if (!part->IsTrigger()) solid = std::max(solid, Extent(*part, object));
  }
  const engine::Vec3 scale = glm::abs(object.WorldScale());
  if (solid > 0) reach->SetRadius((solid + kReachBeyondSolid) / std::max(scale.x, scale.z));
}

}  // namespace

void Prop3D::Describe(engine::Fields<Prop3D>& fields) { fields.Add("propID", &Prop3D::propID); }

void Prop3D::OnCreate() {
  const Node& node = GetNode();
  body_top = node.Find("body_top");
  hideNode = node.Find("hideNode");
  rb = node.Get<engine::RigidBody>();

  std::string_view name = node.Name();
  if (constexpr std::string_view kCopy = "(Clone)"; name.ends_with(kCopy)) name.remove_suffix(kCopy.size());
  if (const auto named = engine::EnumFromName<PropID>(name); named && PropData::GetGoData(*named)) propID = *named;
  mapAssetsGoData = PropData::GetGoData(propID);
}

void Prop3D::OnEnable() {
  isCheckPhysics = true;
  FitReach(GetNode());
}

bool Prop3D::IsPickedByHand() const { return mapAssetsGoData->getTool == std::vector{PropID::W_Fist}; }

void Prop3D::GetAssetsPropList() {
  propList = DrawDrops(*mapAssetsGoData, engine::Rng());
  extractNum = std::max(1, static_cast<int>(propList.size()) / kHitsPerObject);
}

void Prop3D::ExtractPickUpProp() {
  if (!IsAvailable() || !GetNode().IsActiveInScene()) return;
  if (propList.empty()) GetAssetsPropList();

  // The last hit takes the rest along.
  const int count = std::ssize(propList) < 2 * extractNum ? static_cast<int>(propList.size()) : extractNum;
  if (!GatherIntoPocket(CountByKind(std::span(propList).first(count)))) {
    UI().ShowToast("背包已满!!!", true);
    return;
  }
  propList.erase(propList.begin(), propList.begin() + count);
  if (propList.empty()) HideProp();
}

void Prop3D::HideProp() {
  if (!IsAvailable()) return;
  isTaken = true;
  MaterialUtils::instance->Remove3DOutline(GetNode());
  if (ThePlayer().currentProp3D == this) ThePlayer().currentProp3D = nullptr;
  EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);

  if (body_top) {
    Fell();
  } else if (hideNode) {
    hideNode->SetActive(false);
  } else if (propID == PropID::D_Bucket) {
    CallLater("TipOver", kBucketSeconds, [this] { TipOver(); });
  } else {
    if (std::ranges::count(kSmashing, propID) > 0) Sound().PlaySound(SoundName::rock_smash);
    MaterialLucency();
  }
  if (body_top || hideNode) GetNode().SetTag("Untagged");
  if (body_top || propID == PropID::D_WoodPile) Inventory().SavePlayerPropData(propID, 1, PropGetType::Gether);

  ADManager::_instance->onEvent(PointEvent::pickUpItem);
  if (GuidanceMananger::instance) GuidanceMananger::instance->CheckNeedHideFinger();
  if (!isInstrance) CallLater("ResetAsset", mapAssetsGoData->resetTime, [this] { ResetAsset(); });
}

void Prop3D::ResetAsset() {
  if (body_top) RaiseCrown();
  if (hideNode) hideNode->SetActive(true);
  if (auto* chest = GetNode().Get<MainBoxAssets>()) chest->knapsackData->propDataList.clear();
  // The reset can come while the island is hidden and a fade stands still half way.
  EndFade();
  isTaken = false;
  GetNode().SetTag(PathData::UIPanel_Tag_Prop);
  const bool wasGone = !GetNode().IsActiveSelf();
  GetNode().SetActive(true);
  // Back where it was, it fades in rather than springing up before the player's eyes.
  if (wasGone && IsFadable()) fade = StartPausingTask(FadeIn());
}

void Prop3D::Fell() {
  crownPlace = body_top->Local();
  // It falls away from the player.
  auto& push = body_top->Require<engine::ConstantForce>();
  const engine::Vec3 away = engine::Normalized(engine::Flat(GetNode().Position() - ThePlayer().GetNode().Position()));
  if (away != engine::kZero) {
    const engine::Vec3 axis = glm::inverse(body_top->Rotation()) * glm::cross(engine::kUp, away);
    push.relativeTorque = axis * glm::length(push.relativeTorque);
  }
  StartPausingTask(Topple());
  Sound().PlaySound(SoundName::tree_fall);
  CallLater(kDampCrown, kFallSeconds, [this] { DampCrown(); });
}

engine::Task Prop3D::Topple() {
  auto& push = body_top->Require<engine::ConstantForce>();
  push.SetEnabled(true);
  body_top->Require<engine::RigidBody>().SetKinematic(false);
  // Its weight does the rest; pushed on, it would cartwheel over the ground.
  while (push.IsEnabled() && engine::AngleBetween(body_top->Up(), engine::kUp) < kTippingDegrees) {
    co_await engine::NextFrame();
  }
  push.SetEnabled(false);
}

/// The crown stops, and the player can walk through it.
void Prop3D::DampCrown() {
  body_top->Require<engine::ConstantForce>().SetEnabled(false);
  body_top->Require<engine::RigidBody>().SetDrag(kFallenDrag);
  body_top->Require<engine::BoxCollider>().SetTrigger(true);
  // Nothing holds it up any more: it sinks slowly into the ground, and is put away once it is out of sight.
  CallLater(kDampCrown, kFallSeconds, [this] { body_top->SetActive(false); });
}

void Prop3D::RaiseCrown() {
  CancelCalls(kDampCrown);
  auto& body = body_top->Require<engine::RigidBody>();
  body.SetDrag(0);
  body.SetKinematic(true);
  body_top->Require<engine::ConstantForce>().SetEnabled(false);
  body_top->Require<engine::BoxCollider>().SetTrigger(false);
  body_top->SetLocal(crownPlace);
  body_top->SetActive(true);
}

void Prop3D::TipOver() {
  Node& node = GetNode();
  const auto lying = engine::Load<engine::Template>("Building/D_Bucket_lie Variant");
  DestroyLater(lying->Instantiate(node.Position(), node.Rotation()), kLyingBucketSeconds);
  node.SetActive(false);
  Assets().GetSundries({std::string(PropName(PropID::C_Apple))}, {kBucketApples}, node.Position() + engine::kUp * 0.5F);
}

bool Prop3D::IsFadable() const {
  const auto* renderer = GetNode().Get<engine::MeshRenderer>();
  return renderer && renderer->SharedMaterials().size() == 1 &&
         renderer->SharedMaterials().front()->shader == "Standard";
}

void Prop3D::MaterialLucency() {
  // Taken again while it still fades in, it fades out from where it is.
  EndFade();
  if (IsFadable()) {
    fade = StartPausingTask(Fade());
  } else {
    Vanish();
  }
}

void Prop3D::BeginFade() {
  lucencyMaterial = GetNode().Require<engine::MeshRenderer>().Materials().front();
  rawRenderingMode = lucencyMaterial->GetInt("_Mode");
  if (rawRenderingMode != static_cast<int>(RenderingMode::Cutout)) {
    MaterialModify::SetMaterialRenderingMode(*lucencyMaterial, RenderingMode::Fade);
  }
}

engine::Task Prop3D::Fade() {
  BeginFade();
  for (int step = kFadeSteps - 1; step > 0; --step) {
    SetFadeAlpha(static_cast<float>(step) / kFadeSteps);
    co_await engine::Seconds(kFadeStepSeconds);
  }
  EndFade();
  Vanish();
}

engine::Task Prop3D::FadeIn() {
  BeginFade();
  for (int step = 1; step < kFadeSteps; ++step) {
    SetFadeAlpha(static_cast<float>(step) / kFadeSteps);
    co_await engine::Seconds(kFadeStepSeconds);
  }
  EndFade();
}

void Prop3D::SetFadeAlpha(float alpha) {
  // The camera may be looking through it as it fades: that fade and this one are combined there.
  if (auto* seeThrough = GetNode().Get<SeeThrough>()) return seeThrough->SetOwnAlpha(alpha);
  lucencyMaterial->color.a = alpha;
}

void Prop3D::EndFade() {
  fade.Stop();
  if (!lucencyMaterial) return;
  if (auto* seeThrough = GetNode().Get<SeeThrough>()) {
    seeThrough->SetOwnAlpha(1);
  } else {
    MaterialModify::SetMaterialRenderingMode(*lucencyMaterial, static_cast<RenderingMode>(rawRenderingMode));
    lucencyMaterial->color.a = 1;
  }
  lucencyMaterial = nullptr;
}

void Prop3D::Vanish() {
  GetNode().SetActive(false);
  if (!isInstrance) return;
  isTaken = false;
  Assets().RecycleSundries(GetNode());
}

void Prop3D::OnCollisionEnter(const engine::Collision& collision) {
  if (rb && isCheckPhysics && collision.other->GetNode().Tag() == "Terrain") StartTask(Settle());
}

engine::Task Prop3D::Settle() {
  isCheckPhysics = false;
  for (int step = 0; step < kSettleSteps; ++step) {
    co_await engine::Seconds(kSettleStepSeconds);
    rb->SetVelocity(rb->Velocity() * 0.5F);
  }
  rb->SetVelocity(engine::kZero);
  rb->SetKinematic(true);
  isCheckPhysics = true;
}

}  // namespace game
