/*
 * Enters the framework's component types in the engine's registry, each under a string equal to
 * its class name. The string is separate from the class, so renaming one does not rename the
 * other. The calls do nothing but register; the components' own OnCreate and Describe do their
 * setup later.
 */
#include "app/components.h"

#include "framework/app/game_manager.h"
#include "framework/app/menu_scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_play.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/equipment_model_data.h"
#include "framework/localisation/language_manager.h"
#include "framework/localisation/translators.h"
#include "framework/panels/core_system_panel.h"
#include "framework/panels/debug_panel.h"
#include "framework/panels/dialog_panel.h"
#include "framework/panels/load_panel.h"
#include "framework/panels/menu_panel.h"
#include "framework/panels/not_network_panel.h"
#include "framework/panels/pop_up_panel.h"
#include "framework/panels/resurgence_panel.h"
#include "framework/panels/setting_panel.h"
#include "framework/panels/toast.h"
#include "framework/rendering/material_utils.h"
#include "framework/save/data_manager.h"
#include "framework/time/net_work_time.h"
#include "framework/time/time_manager.h"
#include "framework/time/update_frame.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/video_active.h"
#include "framework/util/rotators.h"
#include "framework/util/text_space.h"

namespace game {

void RegisterFrameworkComponents() {
  using engine::RegisterComponent;

  // GameManager::OnCreate requires a NetWorkTime on its own node, so these two types belong
  // together. MenuScene is the one that asks GameManager to create the lasting nodes.
  RegisterComponent<MenuScene>("MenuScene");
  RegisterComponent<GameManager>("GameManager");
  RegisterComponent<DataManager>("DataManager");
  RegisterComponent<KnapsackManager>("KnapsackManager");
  RegisterComponent<UIManager>("UIManager");
  RegisterComponent<AssetsManager>("AssetsManager");
  RegisterComponent<SoundManager>("SoundManager");
  RegisterComponent<TimeManager>("TimeManager");
  RegisterComponent<NetWorkTime>("NetWorkTime");
  RegisterComponent<UpdateFrame>("UpdateFrame");
  RegisterComponent<MaterialUtils>("MaterialUtils");

  // Eight of these names also appear in PathData, where they name panel templates. The two strings
  // are independent: one identifies the component type, the other the template, as with
  // "LoadPanel" and "UIPanel/LoadPanel". LoadTips, loadingEnable, ResurgencePanel and Toast have
  // no such constant.
  RegisterComponent<MenuPanel>("MenuPanel");
  RegisterComponent<SettingPanel>("SettingPanel");
  RegisterComponent<LoadPanel>("LoadPanel");
  RegisterComponent<LoadTips>("LoadTips");
  RegisterComponent<loadingEnable>("loadingEnable");
  RegisterComponent<CoreSystemPanel>("CoreSystemPanel");
  RegisterComponent<PopUpPanel>("PopUpPanel");
  RegisterComponent<DialogPanel>("DialogPanel");
  RegisterComponent<ResurgencePanel>("ResurgencePanel");
  RegisterComponent<DebugPanel>("DebugPanel");
  RegisterComponent<NotNetworkPanel>("NotNetworkPanel");
  RegisterComponent<Toast>("Toast");

  RegisterComponent<LanguageManager>("LanguageManager");
  RegisterComponent<TranslateObject>("TranslateObject");
  RegisterComponent<TranslateObject_enable>("TranslateObject_enable");
  // The unusual spelling is shared by class and string. Correcting only the string would register
  // the type under another name.
  RegisterComponent<ItemTransalte>("ItemTransalte");
  RegisterComponent<Chinese_show>("Chinese_show");
  RegisterComponent<guoneishow>("guoneishow");

  RegisterComponent<EquipmentModelData>("EquipmentModelData");
  // SoundPlay describes the fields "soundName" and "volume" in addition to being registered here,
  // much as GameManager describes "isOpenAd".
  RegisterComponent<SoundPlay>("SoundPlay");
  RegisterComponent<VideoActive>("VideoActive");
  RegisterComponent<SelfRotate>("SelfRotate");
  RegisterComponent<ModelRoteteCtrl>("ModelRoteteCtrl");
  RegisterComponent<TextSpace>("TextSpace");
}

}  // namespace game
