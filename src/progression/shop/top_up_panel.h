#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace game {

class PaySingleData;

/// The screen of packs that are earned by watching videos. Its pages are children, and the one shown is the last.
class TopUpPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<TopUpPanel>& fields);

  /// Turns to the page of that name, or stays on the present one when there is none. Gives the shown page's name.
  std::string ShowPage(std::string_view name);
  static void GetButtonClick(PaySingleData& paySingleData);
  /// The free axe.
  void VideoClick();

  /// The discount tags, each named after its value.
  std::vector<engine::Asset<engine::Sprite>> off;
  /// These two take the picture and the text of the chosen tab.
  engine::Handle<engine::ui::Image> shopIcon;
  engine::Handle<engine::ui::Text> title;
};

}  // namespace game
