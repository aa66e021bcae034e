#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/controls.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class KnapsackList;
class Native_Selfad;
enum class PropID;
struct KnapsackData;

/// Moves whole stacks between the pocket and a storage box, a creature's loot or a treasure chest.
class PickupAssetsPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<PickupAssetsPanel>& fields);

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  /// Shows the source that the player stands at: the storage box or chest for their ids, else a creature's loot.
  void SetData(PropID sourceID);
  void UpdateFunctionButtonState();
  void OnButtonClick(std::string_view buttonName);

 private:
  void ShowSource(std::shared_ptr<KnapsackData> source, std::string title);
  void ShowAdvert(std::string_view positionSetting);
  void RefreshLists();
  void Close();
  void TakeAll();
  void Take();
  void Deposit();

  engine::Handle<KnapsackList> zooAssetsList, pocketList;
  PropID propID{};
  engine::Handle<engine::ui::Text> title_2, canelButton_text;
  /// `canelButton` deposits into a storage box, and deletes beside any other source.
  engine::Handle<engine::ui::Button> canelButton, getButton, getAllButton;
  engine::Handle<Native_Selfad> nativeAd;
};

}  // namespace game
