#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
struct Sprite;
class Template;
}  // namespace engine

namespace game {

class EnemyBorn;
class MountAI;

/// Icons, and the objects that come and go too often to be made anew each time. Each pool bears the name of its
/// template, hands out its oldest idle object, ignores one that it already holds, and is emptied with the scene.
class AssetsManager : public engine::Component {
 public:
  static inline engine::Handle<AssetsManager> instance;

  void OnCreate() override;

  /// Null when there is no such picture.
  engine::Asset<engine::Sprite> GetIconSprite2D(std::string_view path);

  /// `pos` is relative to `parent`, or a place in the world without one.
  engine::Node& GetEffect(std::string_view path, engine::Node* parent, engine::Vec3 pos);
  void RecycleEffect(std::string_view path, engine::Node& obj);

  /// A creature that its last spawner takes again stays where it is.
  engine::Node& GetEnemy(std::string_view path, engine::Vec3 pos, EnemyBorn* enemyBorn);
  /// Lists the creature for reuse and leaves it as it is. False when it was not newly listed.
  bool RecycleEnemy(std::string_view path, engine::Node& obj);
  /// Takes a listed creature back into use; false when it was not listed.
  bool UnlistEnemy(const engine::Node& obj);

  engine::Node& GetDamageText(engine::Node& parent);
  void RecycleDamageText(engine::Node& obj);

  /// Tosses `count[i]` of the item `path[i]` into the air at `pos`.
  void GetSundries(const std::vector<std::string>& path, const std::vector<int>& count, engine::Vec3 pos);
  /// The caller hides it.
  void RecycleSundries(engine::Node& obj);

  engine::Node& GetMountUI(std::string_view name);
  void RecycleMountUI(std::string_view name);

  /// The root of the creature that `obj` is part of.
  static engine::Node& GetParentNode(engine::Node& obj);
  /// The mount that `obj` is part of, or null.
  static MountAI* GetMountRootNode(engine::Node& obj);

  /// The creatures' templates, read while the loading panel is up.
  std::vector<engine::Asset<engine::Template>> enemyRes;

 private:
  class Pool {
   public:
    engine::Node* Take();
    bool Add(engine::Node& node);
    bool Remove(const engine::Node& node);

   private:
    std::deque<engine::Handle<engine::Node>> idle;
  };
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  void ForgetScene();
  engine::Node& EffectList();
  engine::Node& MakeEnemy(std::string_view path, engine::Vec3 pos, EnemyBorn* enemyBorn);
  void TossSundry(const std::string& name, engine::Vec3 pos);

  ByName<engine::Asset<engine::Sprite>> iconDic;
  ByName<Pool> effectDic;
  ByName<Pool> enemyDic;
  Pool damageTextList;
  ByName<Pool> sundriesDic;
  ByName<engine::Handle<engine::Node>> mountUIList;
  engine::Handle<engine::Node> effectList;
};

inline AssetsManager& Assets() { return *AssetsManager::instance; }

}  // namespace game
