/*
 * Registers the creature components with the engine, each type under a string name, in a single
 * call of RegisterCreaturesComponents(). Enemies and bosses come first, then mounts, then the
 * screens.
 */
#include "app/components.h"

#include "creatures/ai/gait.h"
#include "creatures/bosses/boss_ai.h"
#include "creatures/bosses/skill_indicator.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_anim_clip.h"
#include "creatures/mounts/mount_ctrl.h"
#include "creatures/screens/mount_list.h"
#include "creatures/screens/mount_material_panel.h"
#include "creatures/screens/mount_panel.h"
#include "creatures/screens/mount_preview.h"
#include "creatures/screens/tame_zoo_panel.h"
#include "creatures/screens/zoo_item_book_panel.h"
#include "creatures/screens/zoo_msg_panel.h"
#include "creatures/spawning/enemy_born.h"

namespace game {

void RegisterCreaturesComponents() {
  using engine::RegisterComponent;
  // The string is separate from the type: renaming a class leaves it as it was, and whatever looks
  // the component up by name depends on its exact spelling.
  RegisterComponent<EnemyAI>("EnemyAI");
  RegisterComponent<Gait>("Gait");
  RegisterComponent<BossAI>("BossAI");
  RegisterComponent<SkillIndicator>("SkillIndicator");
  RegisterComponent<EnemyBorn>("EnemyBorn");

  RegisterComponent<MountAI>("MountAI");
  RegisterComponent<MountCtrl>("MountCtrl");
  // A state hook is handed over as a ready object, not as a type, so any fields that MountAnimClip
  // keeps belong to that one shared instance.
  engine::RegisterStateHook("MountAnimClip", std::make_shared<MountAnimClip>());

  RegisterComponent<TameZooPanel>("TameZooPanel");
  RegisterComponent<ZooItemBookPanel>("ZooItemBookPanel");
  RegisterComponent<ZooIBookItem>("ZooIBookItem");
  RegisterComponent<ZooMsgPanel>("ZooMsgPanel");
  RegisterComponent<MountPanel>("MountPanel");
  RegisterComponent<MountList>("MountList");
  RegisterComponent<MounItemGrid>("MounItemGrid");
  RegisterComponent<MountMaterialPanel>("MountMaterialPanel");
  RegisterComponent<MountPreview>("MountPreview");
  RegisterComponent<StatePanel>("StatePanel");
}

}  // namespace game
