/*
 * Hands out icons, effects, creatures, damage numbers, tossed items and mount previews, reusing
 * idle objects before it loads templates. A Get call takes a node from the pool of its name or
 * instantiates one, and the matching Recycle call puts it back. Creatures and items are given
 * their pool's name when made, because some calls find the pool by the node's name alone. A scene
 * change empties the pools, the icon cache and the previews. Creatures, items and previews need
 * GameScene::instance to be set.
 */
#include "framework/assets/assets_manager.h"

#include <algorithm>

#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/items/prop_id.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::Template;
using engine::Vec3;

constexpr float kBloodSize = 2;
constexpr float kTossImpulse = 3;

engine::Asset<Template> LoadTemplate(std::string_view folder, std::string_view name) {
  return engine::Load<Template>(fmt::format("{}/{}", folder, name));
}

}  // namespace

// Entries whose handle has become empty are dropped on the way. With [empty, A, B] the call
// returns A and leaves [B]; null means that no usable node was left.
Node* AssetsManager::Pool::Take() {
  while (!idle.empty()) {
    Node* oldest = idle.front();
    idle.pop_front();
    if (oldest) return oldest;
  }
  return nullptr;
}

bool AssetsManager::Pool::Add(Node& node) {
  // A node listed twice would be handed to two users at once, so the whole list is searched before
  // the node goes to the back.
  if (std::ranges::count(idle, &node, &engine::Handle<Node>::Get) > 0) return false;
  idle.emplace_back(&node);
  return true;
}

bool AssetsManager::Pool::Remove(const Node& node) {
  return std::erase_if(idle, [&](const Node* listed) { return listed == &node; }) > 0;
}

void AssetsManager::OnCreate() {
  if (!instance) instance = this;
  engine::World::Current().OnSceneChange({this, &AssetsManager::ForgetScene});
}

// The lists hold nodes of the old scene. enemyRes is not cleared, so the creature templates remain
// at hand for the next one.
void AssetsManager::ForgetScene() {
  iconDic.clear();
  effectDic.clear();
  enemyDic.clear();
  damageTextList = {};
  sundriesDic.clear();
  mountUIList.clear();
}

Node& AssetsManager::EffectList() {
  // The node is looked up on first use and again whenever the handle is empty.
  if (!effectList) effectList = &engine::RequireNode("EffectList");
  return *effectList;
}

engine::Asset<engine::Sprite> AssetsManager::GetIconSprite2D(std::string_view path) {
  auto found = iconDic.find(path);
  // The result is stored even when no picture was found, so a path is searched for once until the
  // scene changes.
  if (found == iconDic.end()) found = iconDic.emplace(path, engine::Sprite::Find(path)).first;
  return found->second;
}

Node& AssetsManager::GetEffect(std::string_view path, Node* parent, Vec3 pos) {
  // Shared by new and reused effects, so both end up with the same name, place and blood size. The
  // local scale is read back and passed on unchanged.
  const auto place = [&](Node& effect) {
    effect.SetName(std::string(path));
    if (parent) effect.SetParent(parent);
    effect.SetLocal({pos, engine::kNoRotation, effect.LocalScale()});
    auto* splash = path == PathData::Blood ? effect.Get<engine::ParticleEmitter>() : nullptr;
    if (splash) splash->startSize = kBloodSize;
    effect.SetActive(true);
  };
  // The index operator adds an empty pool for a path not seen before, and Take then gives null.
  Node* effect = effectDic[std::string(path)].Take();
  if (!effect) return LoadTemplate("Effect", path)->Instantiate(nullptr, place);
  place(*effect);
  return *effect;
}

void AssetsManager::RecycleEffect(std::string_view path, Node& obj) {
  obj.SetParent(&EffectList());
  obj.SetActive(false);
  effectDic[std::string(path)].Add(obj);
}

Node& AssetsManager::GetEnemy(std::string_view path, Vec3 pos, EnemyBorn* enemyBorn) {
  Node* creature = enemyDic[std::string(path)].Take();
  if (!creature) return MakeEnemy(path, pos, enemyBorn);

  auto& ai = creature->Require<EnemyAI>();
  // The navigation agent is switched off before the creature changes its parent and InitData is
  // told a place.
  ai.navMeshAgent->SetEnabled(false);
  creature->SetParent(GameScene::instance->enemyList);
  // Zero stands for "no new place" when the same spawner takes the creature again. The comparison
  // must come before the next line, which overwrites the last spawner.
  ai.InitData(ai.enemyBornCtr == enemyBorn ? engine::kZero : pos);
  ai.enemyBornCtr = enemyBorn;
  return *creature;
}

Node& AssetsManager::MakeEnemy(std::string_view path, Vec3 pos, EnemyBorn* enemyBorn) {
  GameScene& scene = *GameScene::instance;
  // A template from enemyRes with this name is preferred; otherwise it is loaded from the "Enemy"
  // folder.
  const auto preloaded = std::ranges::find(enemyRes, path, &Template::Name);
  const auto pattern = preloaded != enemyRes.end() ? *preloaded : LoadTemplate("Enemy", path);
  Node& creature = pattern->Instantiate(pos, engine::kNoRotation, scene.enemyList);
  // UnlistEnemy finds the pool by this name, so it has to equal the path under which the creature
  // is pooled.
  creature.SetName(std::string(path));
  creature.SetActive(true);

  auto& ai = creature.Require<EnemyAI>();
  ai.InitData(pos);
  ai.enemyBornCtr = enemyBorn;
  // These two kinds go to the boss list and all others to the big map's list. The count below
  // keeps a creature that is already listed from being entered twice.
  const bool isBoss = ai.prop == PropID::Z_HellDog || ai.prop == PropID::Z_BlackKnight;
  auto& list = isBoss ? scene.bossList : scene.bigMapEnemyList;
  if (std::ranges::count(list, &creature, &engine::Handle<Node>::Get) == 0) list.emplace_back(&creature);
  return creature;
}

bool AssetsManager::RecycleEnemy(std::string_view path, Node& obj) {
  // Pools are created in GetEnemy alone, so a path that it has not served since the last scene
  // change gives false here and adds no pool.
  const auto pool = enemyDic.find(path);
  return pool != enemyDic.end() && pool->second.Add(obj);
}

bool AssetsManager::UnlistEnemy(const Node& obj) {
  const auto pool = enemyDic.find(obj.Name());
  return pool != enemyDic.end() && pool->second.Remove(obj);
}

Node& AssetsManager::GetDamageText(Node& parent) {
  Node* number = damageTextList.Take();
  if (!number) return engine::Instantiate("UI/damageText", &parent);
  number->SetParent(&parent);
  // A reused number returns to its parent's origin and its animation starts over; otherwise it
  // would carry on from its previous use. The scale is kept.
  number->SetLocal({engine::kZero, engine::kNoRotation, number->LocalScale()});
  if (auto* animator = number->Get<engine::Animator>()) animator->Restart();
  return *number;
}

void AssetsManager::RecycleDamageText(Node& obj) {
  obj.SetParent(&EffectList());
  damageTextList.Add(obj);
}

void AssetsManager::GetSundries(const std::vector<std::string>& path, const std::vector<int>& count, Vec3 pos) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Both lists run in step: {"wood", "stone"} with {2, 1} tosses three items. A `count` shorter
    // than `path` throws at the first name without a number, after the earlier items have been
    // tossed; surplus counts are ignored.
    for (int tossed = 0; tossed < count.at(i); ++tossed) TossSundry(path[i], pos);
  }
}

void AssetsManager::TossSundry(const std::string& name, Vec3 pos) {
  Node* item = sundriesDic[name].Take();
  if (!item) {
    item = &LoadTemplate("Sundries", name)->Instantiate(GameScene::instance->prop3D);
    // RecycleSundries looks for the pool under this name, so renaming the item later would keep it
    // from being reused.
    item->SetName(name);
    item->Require<Prop3D>().isInstrance = true;
  }
  item->SetPosition(pos);
  item->SetActive(true);

  engine::RigidBody& body = *item->Require<Prop3D>().rb;
  // A kinematic body does not respond to impulses, so this has to precede AddImpulse.
  body.SetKinematic(false);
  const int x = engine::Rng().Int(-1, 1);
  const int z = engine::Rng().Int(-1, 1);
  // The upward part is always 3, while the sideways parts are drawn separately: x = -1 and z = 0
  // give (-3, 3, 0).
  body.AddImpulse(Vec3(x, 1, z) * kTossImpulse);
}

void AssetsManager::RecycleSundries(Node& obj) {
  if (const auto pool = sundriesDic.find(obj.Name()); pool != sundriesDic.end()) pool->second.Add(obj);
}

Node& AssetsManager::GetMountUI(std::string_view name) {
  // There is one preview per name. The reference points into the map, so the assignment below
  // fills the entry, and an entry whose node is gone is filled again.
  engine::Handle<Node>& preview = mountUIList[std::string(name)];
  if (preview) {
    preview->SetActive(true);
  } else {
    preview = &LoadTemplate("MountUICamera", name)->Instantiate(GameScene::instance->mountUICameras);
    preview->SetName(std::string(name));
  }
  return *preview;
}

void AssetsManager::RecycleMountUI(std::string_view name) {
  const auto found = mountUIList.find(name);
  if (found == mountUIList.end() || !found->second) return engine::Log("=======不存在此物体========");
  // The preview is hidden and stays in the map, where GetMountUI finds it and shows it again.
  found->second->SetActive(false);
}

// Climbs until the parent is "EnemyList", "DieEnemys" or nothing. For EnemyList/Wolf/Body/Head, a
// call with Head returns Wolf. An object outside both lists yields the topmost node above it.
Node& AssetsManager::GetParentNode(Node& obj) {
  Node* parent = obj.Parent();
  const bool isRoot = !parent || parent->Name() == "EnemyList" || parent->Name() == "DieEnemys";
  return isRoot ? obj : GetParentNode(*parent);
}

// The mount is looked for on the ancestor directly below a node named "Cube", or on `obj` itself
// if it sits there. Reaching the top without meeting "Cube" gives null.
MountAI* AssetsManager::GetMountRootNode(Node& obj) {
  Node* parent = obj.Parent();
  if (!parent) return nullptr;
  return parent->Name() == "Cube" ? obj.Get<MountAI>() : GetMountRootNode(*parent);
}

}  // namespace game
