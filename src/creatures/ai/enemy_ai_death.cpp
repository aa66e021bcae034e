// Fainting, death and the wait for the next life.
#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/table_rows.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/rendering/material_utils.h"
#include "framework/save/data_manager.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/missions/misson_guide.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/display/head_hp_panel.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {

namespace {

constexpr float kDiscoveryDelaySeconds = 3;
// How far off a player still counts as standing by a fallen creature: a swing's reach and a step back.
constexpr float kWaitedForWithinMetres = 6;

}  // namespace

// The player walks round a fallen body, so that he cannot shove it out of his reach before he tames or loots it.
void EnemyAI::Faint() {
  isDying = true;
  anim->SetFlag("isDying", true);
  navMeshAgent->holdsGround = true;
}

void EnemyAI::Finish(std::string stateText) {
  if (ThePlayer().currentEnemy == this) {
    GameScene::instance->gamePanel->tame_bt->SetActive(false);
    if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat)) guide->HideFinger();
  }
  isDying = false;
  anim->SetFlag("isDying", false);
  if (AICollider) AICollider->SetEnabled(false);
  hpPanel->state->SetText(std::move(stateText));
  RemoveDizzyStars();
  std::erase(ThePlayer().optionalEnemys, this);
}

void EnemyAI::RemoveDizzyStars() {
  if (engine::Node* stars = std::exchange(dizzyEffectObj, nullptr)) Assets().RecycleEffect(stars->Name(), *stars);
}

void EnemyAI::Die() {
  engine::Node& body = GetNode();
  if (assetsKnapsackData->id < 0) assetsKnapsackData = Inventory().CreateZooAssetsKnapsack(*this);
  CountKill();

  anim->Play("Die");
  PlaySound(sound_die);
  // A stun's stars hang where the standing head was.
  RemoveDizzyStars();
  AITrigger->SetEnabled(true);
  std::erase(ThePlayer().optionalEnemys, this);
  EventListener::Dispatch(PathData::Event_HideZooHpProgress);
  body.SetParent(dieEnemys);
  LieLevel();
  StopNavigation();
  if (!canFly && !flyAinmal) navMeshAgent->SetEnabled(false);
  // A fire that has burnt out is back in the pool, or on another creature.
  if (fireEffectObj && fireEffectObj->Parent() == &body) fireEffectObj->SetParent(nullptr);

  StopTasks();
  // A corpse cannot be handed out, so it leaves the pool's list and counts for its spawner again.
  const bool wasListed = Assets().UnlistEnemy(body);
  if (enemyBornCtr) {
    if (wasListed) enemyBornCtr->ChangeCount(prop, 1);
    hpPanel->ShowResetTimeCount();
    Reborn();
  }
  RecordDiscoveryLater();
}

void EnemyAI::CountKill() const {
  EndGuidanceTo(PropGetType::Hunting);
  Inventory().SavePlayerPropData(prop, 1, PropGetType::Hunting);
  ADManager::_instance->onEvent(PointEvent::killAnimal + GetNode().Name());
}

void EnemyAI::EndGuidanceTo(PropGetType way) const {
  MissonGuide* guide = MissonGuide::Guiding();
  if (guide && guide->currentMissonData->propGetType == way && guide->currentMissonData->missionPropID == prop) {
    guide->ExitGuide();
  }
}

// The timer outlives the scene, so the call belongs to the scene's root and lapses with it.
void EnemyAI::RecordDiscoveryLater() const {
  const auto record = [kind = prop] { DataManager::instance->UpdateZooItemBookData(kind); };
  TimeManager::instance->StartTimer(kDiscoveryDelaySeconds, {GameScene::instance.Get(), record});
}

bool EnemyAI::CheckZooKnapsack() const {
  return std::ranges::any_of(assetsKnapsackData->propDataList, [](const auto& slot) { return !slot->IsEmpty(); });
}

// Its countdown still runs out of sight, for the spawner's next creature, but its panel is not left on the screen.
void EnemyAI::ParkTamedBody() {
  HideButtonsOfCorpse();
  hpPanel->HideHeadPanel();
  navMeshAgent->SetEnabled(false);
  GetNode().SetParent(GameScene::instance->enemyList);
  GetNode().SetPosition(engine::kZero);
}

// Any panel over the world keeps the player from the body: the loot or taming window that he opened on it as much as
// a story or a card that came by itself. He is by it while it is the creature that he stood at last, or when he felled
// it from a step away, outside its trigger.
bool EnemyAI::IsWaitedFor() const {
  const auto isUp = [](std::string_view name) {
    const engine::Node* panel = UI().GetExistUIPanel(name);
    return panel && panel->IsActiveSelf();
  };
  const bool isHeld = UI().HoldsThePlayer() || UI().IsModalOpen() || isUp(PathData::UIPanel_PickupAssetsPanel) ||
                      isUp(PathData::UIPanel_TameZooPanel);
  const PlayerCtrl& player = ThePlayer();
  return isHeld && (player.currentEnemy == this ||
                    GetDistanceWithTarget(DisUnit::M, player.GetNode(), false) <= kWaitedForWithinMetres);
}

void EnemyAI::Reborn() {
  engine::Log("重生");
  StartPausingTask(WaitReborn());
}

engine::Task EnemyAI::WaitReborn() {
  for (int left = resetTime; left > 0;) {
    co_await engine::Seconds(1);
    if (!IsWaitedFor()) --left;
  }
  AIState = AIState::Idle;
  isDying = false;
  RestoreColliders();
  RemoveDizzyStars();
  hpPanel->ResetPanel();
  HideButtonsOfCorpse();

  EnemyBorn& spawner = *enemyBornCtr;
  if (IsTamed()) {
    // The pool leaves a creature in place for its own spawner, and this one's place is nowhere.
    enemyBornCtr = nullptr;
  } else {
    navMeshAgent->SetEnabled(true);
  }
  Assets().RecycleEnemy(GetNode().Name(), GetNode());
  spawner.ReBorn(prop);
}

void EnemyAI::RestoreColliders() {
  navMeshAgent->holdsGround = standsFirm;
  AITrigger->SetEnabled(false);
  if (!AICollider) return;
  AICollider->SetEnabled(true);
  AICollider->SetCenter(colliderPos);
}

void EnemyAI::HideButtonsOfCorpse() const {
  const PlayerCtrl& hero = ThePlayer();
  if (hero.currentEnemy != this) return;
  EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, false);
  MaterialUtils::instance->Remove3DOutline(ModelOf(GetNode()));
  if (hero.currentProp3D) {
    MaterialUtils::instance->Add3DOutline(hero.currentProp3D->GetNode());
  } else {
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);
  }
}

}  // namespace game
