#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

/// The story, a page to a tap. After the last page it tells the newest mission's opening lines, unless it has already.
/// A player who pages through it taps on in the same beat after the last page, not knowing that it was the last, so
/// the taps that keep his beat once it has closed reach nothing beneath it.
class DialogPanel : public UI_Ctrl, public engine::ui::ClickHandler {
 public:
  static void Describe(engine::Fields<DialogPanel>& fields);

  void OnEnable() override;
  void OnPointerClick(const engine::ui::PointerEvent&) override { OnNextStep(); }

  /// There must be at least one page.
  void ShowDialog(std::vector<std::string> pages);
  void OnNextStep();

 private:
  engine::Handle<engine::ui::Text> msg;
  std::vector<std::string> textArr;
  std::size_t currentIndex = 0;
  /// When the player last turned a page, in real time.
  double lastPageTurn = -1;
  /// The mission whose opening lines were told last.
  int nextMisson = 0;
};

}  // namespace game
