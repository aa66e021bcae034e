/*
 * Collects the strings by which separate parts of the game find the same panel, event, effect or
 * save file, together with some texts shown to the player. Sender and receiver use the same
 * constant, so a misspelt identifier fails to compile, where a misspelt literal would only fail to
 * match at run time. The strings are compile-time constants and hold no state. Some values differ
 * from their identifiers, so searching for one does not always find the other.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

/// The names that several parts of the game share. Templates, scenes and save files rely on their spelling.
struct PathData {
  // Panels: each is the template "UIPanel/" + name.
  static constexpr char UIPanel_MenuPanel[] = "MenuPanel";
  // The value is the bare name without the folder. The prefix "UIPanel_" belongs to the identifier
  // only and never reaches the template path.
  static constexpr char UIPanel_GamePanel[] = "GamePanel";
  static constexpr char UIPanel_SettingPanel[] = "SettingPanel";
  static constexpr char UIPanel_KnapsackPanel[] = "KnapsackPanel";
  static constexpr char UIPanel_PopUpPanel[] = "PopUpPanel";
  static constexpr char UIPanel_SigninPanel[] = "SigninPanel";
  static constexpr char UIPanel_ShopPanel[] = "ShopPanel";
  static constexpr char UIPanel_MailPanel[] = "MailPanel";
  static constexpr char UIPanel_MakePanel[] = "MakePanel";
  static constexpr char UIPanel_MountPanel[] = "MountPanel";
  static constexpr char UIPanel_TameZooPanel[] = "TameZooPanel";
  static constexpr char UIPanel_ForgePanel[] = "ForgePanel";
  static constexpr char UIPanel_PickupAssetsPanel[] = "PickupAssetsPanel";
  static constexpr char UIPanel_MapPanel[] = "MapPanel";
  static constexpr char UIPanel_TaskPanel[] = "TaskPanel";
  static constexpr char UIPanel_DebugPanel[] = "DebugPanel";
  static constexpr char UIPanel_DescriptionPanel[] = "DescriptionPanel";
  static constexpr char UIPanel_BedRestPanel[] = "BedRestPanel";
  static constexpr char UIPanel_AutoYieldPanel[] = "AutoYieldPanel";
  static constexpr char UIPanel_RewardPanel[] = "RewardPanel";
  static constexpr char UIPanel_UpgradeBuildPanel[] = "UpgradeBuildPanel";
  static constexpr char UIPanel_UpgradeProgressPanel[] = "UpgradeProgressPanel";
  static constexpr char UIPanel_JackpotPanel[] = "JackpotPanel";
  static constexpr char UIPanel_MysteryBoxPanel[] = "MysteryBoxPanel";
  // GameManager shows this panel to load a scene and looks up the same name to tell whether
  // loading is going on, so both uses must keep to one constant.
  static constexpr char UIPanel_LoadPanel[] = "LoadPanel";
  // Requested by GameManager whenever the network is not reachable.
  static constexpr char UIPanel_NotNetworkPanel[] = "NotNetworkPanel";
  static constexpr char UIPanel_CoreSystemPanel[] = "CoreSystemPanel";
  static constexpr char UIPanel_SeparatePanel[] = "SeparatePanel";
  static constexpr char UIPanel_KeepOutPanel[] = "KeepOutPanel";
  // This and the next four constants have no "UIPanel_" prefix, but their values follow the same
  // pattern: DialogPanel leads to "UIPanel/DialogPanel".
  static constexpr char GiftBagPanel[] = "GiftBagPanel";
  static constexpr char ZooMsgPanel[] = "ZooMsgPanel";
  static constexpr char ZooItemBookPanel[] = "ZooItemBookPanel";
  static constexpr char TopUpPanel[] = "TopUpPanel";
  static constexpr char DialogPanel[] = "DialogPanel";
  // The one value in this group that does not end in "Panel".
  static constexpr char UIPanel_Tag_Prop[] = "Prop";

  // Events without a payload.
  static constexpr char Event_UpdateGoldText[] = "Event_UpdateGoldText";
  // A constant holds only the event's name and not the type of its payload. The groups below
  // record what each event carries, and moving an event to another group means changing its
  // senders and listeners together.
  static constexpr char Event_UpdatePlayerProperty[] = "Event_UpdatePlayerProperty";
  static constexpr char Event_UpdateGoodsTabs[] = "Event_UpdateGoodsTabs";
  static constexpr char Event_ShowHintImageAnim[] = "Event_ShowHintImageAnim";
  static constexpr char Event_HideZooHpProgress[] = "Event_HideZooHpProgress";
  static constexpr char Event_UpdateGamePanelMissionItems[] = "Event_UpdateGamePanelMissionItems";
  static constexpr char Event_UpdateGameCtrlMainButton[] = "Event_UpdateGameCtrlMainButton";
  static constexpr char Event_UpdateLikeFood[] = "Event_UpdateLikeFood";
  // The value lacks the word "Button" that the identifier has. Code that spelled the string after
  // the identifier would miss the event.
  static constexpr char Event_UpdateKnapsackListFunctionButtonState[] = "Event_UpdateKnapsackListFunctionState";
  static constexpr char Event_UpdateExpansionKnapsackList[] = "Event_UpdateExpansionKnapsackList";
  static constexpr char Event_UpdateMailPanelGold[] = "Event_UpdateMailPanelGold";
  // "PanelPanel" is doubled in both the identifier and the value, so the two still agree.
  static constexpr char Event_UpdateKnapsackPanelPanelGold[] = "Event_UpdateKnapsackPanelPanelGold";

  // Events with one bool.
  static constexpr char Event_UpdateMountPanel[] = "Event_UpdateMountPanel";
  // The names ending in "ButtonUpActive" differ only in the middle, and nearly all carry one bool.
  // Event_UpdateRideButtonUpActive is the exception with two, so it is listed apart from them.
  static constexpr char Event_UpdatePickButtonUpActive[] = "Event_UpdatePickButtonUpActive";
  static constexpr char Event_UpdateTameButtonUpActive[] = "Event_UpdateTameButtonUpActive";
  static constexpr char Event_UpdateMoveButtonUpActive[] = "Event_UpdateMoveButtonUpActive";
  static constexpr char Event_UpdateInteractiveButtonUpActive[] = "Event_UpdateInteractiveButtonUpActive";
  static constexpr char Event_UpdateRotateButtonUpActive[] = "Event_UpdateRotateButtonUpActive";
  static constexpr char Event_SwitchBuildingModel[] = "Event_SwitchBuildingModel";
  static constexpr char Event_SwitchDeleteModel[] = "Event_SwitchDeleteModel";
  static constexpr char Event_UpdateFlyButtonUpActive[] = "Event_UpdateFlyButtonUpActive";
  // Not to be confused with Event_UpdateMountProgress further down, which carries two floats and
  // whose value ends in "MountProperty". This one carries a single bool.
  static constexpr char Event_UpdateMountProgressPanel[] = "Event_UpdateMountProgressPanel";
  static constexpr char Event_UpdateFollowButtonUpActive[] = "Event_UpdateFollowButtonUpActive";
  // Following and leaving off are two events with a bool each, so sending one does not imply the
  // other.
  static constexpr char Event_UpdateExitFollowButtonUpActive[] = "Event_UpdateExitFollowButtonUpActive";
  static constexpr char Event_GuideStateHideBtn[] = "Event_GuideStateHideBtn";
  // The doubled "d" is in the value too; correcting it in one place only would part the two.
  static constexpr char Event_UpdateBuilddingBtn[] = "Event_UpdateBuilddingBtn";
  static constexpr char Event_PopUpPanelNativeAd[] = "Event_PopUpPanelNativeAd";

  /// (bool isShow, bool isShowRide)
  static constexpr char Event_UpdateRideButtonUpActive[] = "Event_UpdateRideButtonUpActive";
  /// (EnemyAI* creature)
  static constexpr char Event_ShowZooHpProgress[] = "Event_ShowZooHpProgress";
  /// (float currentHp, float maxHp)
  static constexpr char Event_UpdateMountProgress[] = "Event_UpdateMountProperty";
  /// (std::string iconPath)
  static constexpr char Event_UpdateMountIcon[] = "Event_UpdateMountIcon";
  /// (Vec3 attackerPosition)
  static constexpr char Event_ShowIndicator[] = "Event_ShowIndicator";

  // Effects and scene objects.
  static constexpr char Blood[] = "Blood";
  // Unlike "Blood" above, which AssetsManager::GetEffect compares with the requested path to set
  // the particle size, these names get no special treatment there. That comparison is by content,
  // since the path is a string_view.
  static constexpr char B_Cropland_Notdp[] = "B_Cropland_Notdp";
  static constexpr char B_Rail_Upgrade[] = "B_Rail_Upgrade";
  static constexpr char DoubleBox[] = "DoubleBox";
  static constexpr char SingleBox[] = "SingleBox";

  // Toasts that several screens show.
  static constexpr char Toast_PocketFull[] = "背包已满";
  // In this group the value is the very text for the player, so an edit here changes what each
  // screen using it shows.
  static constexpr char Toast_NotEnoughMaterials[] = "材料不足！";
  static constexpr char Toast_Unlocked[] = "解锁成功";

  // Save files.
  static constexpr char json_saveModuleData[] = "json_saveModuleData";
  // The two names must stay different, or one save would overwrite the other. Changing a name
  // would leave files already saved under the old one unread.
  static constexpr char json_saveSystemData[] = "json_saveSystemData";

  // The size is written out and must follow the list: a thirteenth tip with the size left at 12
  // does not compile, while removing one without lowering it leaves an empty entry at the end. The
  // same holds for the ten remarks below. The views point to literals, which last as long as the
  // program.
  static constexpr std::array<std::string_view, 12> loadTipsArr = {
      "如果遇到无法战胜的对手，最好的办法就是趁早逃跑",
      "用露营架加工食材不仅仅会变得更加美味，营养价值也会获得提升",
      "趁早使用材料制造一台“淡水收集器”，让淡水饮用得到一个基本的保障",
      "升级营地的兽栏，能够驯养更多的宠物",
      "执行任务能够获得丰富的任务奖励",
      "将获得的种子播种到农田中，等待一段就能结出可以食用的果实",
      "点击小地图能够看到所有动物的大概出没位置",
      "多下水看看，水中也有不少的资源",
      "使用传送台传送，进入Boss的领地",
      "每种生物都有不同的性格，有些会主动攻击，有些会逃跑",
      "盲盒抽奖每隔一段时间可以免费抽取一件不错的武器装备",
      "击败Boss能获得Boss身上丰富的资源",
  };

  /// Remarks of the stranded player.
  static constexpr std::array<std::string_view, 10> SiteDialog = {
      "这里的土壤很肥沃，应该适合种点什么",
      "这附近有好多小野兽出没",
      "这座岛就像是世界上最后一块陆地",
      "大海真宽啊，一眼望不到边",
      "那些大鸟看起来很温顺",
      "我需要一把更厉害的武器",
      "不管怎样，我都要活下去",
      "这种草能止血，多采一些吧",
      "天黑之前，得把营地收拾好",
      "再往前走，恐怕就不太平了",
  };
};

}  // namespace game
