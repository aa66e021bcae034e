#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "framework/items/prop_table.h"

namespace game {

class MountList;

/// The mount screen. One page gives orders and the other feeds; each has a list of its own,
/// and the selection goes with the player from one to the other.
class MountPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<MountPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;

  /// Turns to the feeding page, or back.
  void ShowCulturePanel(bool isShow);
  void OnLikeFoodClick(int index);
  /// Feeds one of the chosen food to the selected mount, even a healthy one.
  void OnStartFood();

 private:
  void UpdateLikesFoods();

  /// Its children are the cells of the selected mount's liked foods.
  engine::Handle<engine::Node> likesFoods;
  engine::Handle<engine::Node> chosePanel, culturePanel;
  /// The list of the page that is shown.
  engine::Handle<MountList> mountList;
  std::vector<PropTable> foodArr;
  int currentFoodIndex = 0;
};

}  // namespace game
