/*
 * Works the panels under Canvas by path and clears away pop-ups that come between. Tap dismisses
 * what is in the way, and starts over when something new appears before it can press. TapUntil
 * repeats Tap until an effect shows, and the opening, closing and confirming of panels rest on it.
 * While isAsking is set, PopUpPanel is a question to be answered; otherwise it counts as an
 * interruption and is dismissed.
 */
#include "playtest/screens.h"

#include <algorithm>

#include "crafting/items/knapsack_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "framework/inventory/knapsack_data.h"
#include "framework/items/prop_id.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kMostTries = 8;
constexpr double kGlanceSeconds = 0.2;
constexpr double kPatienceSeconds = 10;

constexpr std::string_view kQuestion = "PopUpPanel";
constexpr std::string_view kPopUps[] = {"RewardPanel", "DialogPanel", "GiftBagPanel", "ZooMsgPanel"};
// The order is the preference: Dismiss presses the first of these that a touch would reach.
// DialogPanel has no button here and is pressed at its own centre.
constexpr std::string_view kAnswers[] = {"RewardPanel/single_bt", "RewardPanel/ok_bt", "DialogPanel",
                                         "GiftBagPanel/close_bt", "ZooMsgPanel/close_bt"};

std::string OnCanvas(std::string_view path) { return fmt::format("Canvas/{}", path); }

}  // namespace

bool Screens::IsShown(std::string_view path) const { return player.IsActive(OnCanvas(path)); }

bool Screens::IsInterrupted() const {
  // While he answers a question, what came up beneath it waits until after the answer.
  bool isBeneathQuestion = isAsking && IsShown(kQuestion);
  // The order of the children decides. During a question, RewardPanel listed before PopUpPanel is
  // left waiting, but listed after it, it interrupts.
  for (const engine::Node* panel : player.Find("Canvas")->Children()) {
    if (!panel->IsActiveSelf()) continue;
    if (panel->Name() == kQuestion) {
      if (!isAsking) return true;
      isBeneathQuestion = false;
    } else if (!isBeneathQuestion && std::ranges::count(kPopUps, panel->Name()) > 0) {
      return true;
    }
  }
  return false;
}

void Screens::Dismiss() {
  for (double waited = 0; IsInterrupted(); waited += kGlanceSeconds) {
    // Only the glances are counted, 0.2 s each, so it gives up after about 80 s of them.
    if (waited > kMostTries * kPatienceSeconds) throw PlayError("a pop-up does not go away");
    const auto* answer =
        std::ranges::find_if(kAnswers, [&](auto path) { return !player.WhyUntouchable(OnCanvas(path)); });
    // An unexpected question is refused where it can be; ok_bt is used only when no cancel button
    // is shown.
    const std::string_view refusal = IsShown("PopUpPanel/cancel_bt") ? "PopUpPanel/cancel_bt" : "PopUpPanel/ok_bt";
    if (answer != std::end(kAnswers)) {
      player.TapAt(CenterOf(*player.Find(OnCanvas(*answer))));
    } else if (!isAsking && !player.WhyUntouchable(OnCanvas(refusal))) {
      player.TapAt(CenterOf(*player.Find(OnCanvas(refusal))));
    }
    player.Wait(kGlanceSeconds);
  }
}

void Screens::Tap(std::string_view path) {
  do {
    Dismiss();
  } while (!player.TapUnless(OnCanvas(path), [this] { return IsInterrupted(); }));
}

void Screens::TapUntil(std::string_view path, const std::function<bool()>& done) {
  for (int tries = 0; tries < kMostTries; ++tries) {
    Tap(path);
    // Asked only after a press, so at least one tap is made even if the condition already held.
    if (player.WaitUntil(done, 1)) return;
  }
  throw PlayError(fmt::format("{} does nothing", path));
}

void Screens::Open(std::string_view button, std::string_view screen) {
  TapUntil(button, [&] { return IsShown(screen); });
}

void Screens::Close(std::string_view screen) {
  if (IsShown(screen)) TapUntil(fmt::format("{}/close_bt", screen), [&] { return !IsShown(screen); });
}

void Screens::Confirm(std::string_view button) {
  Dismiss();
  // Has to be set before the button is pressed, or the question would count as an interruption and
  // Dismiss would refuse it. The Dismiss above has already cleared any earlier one.
  isAsking = true;
  Open(button, kQuestion);
  Agree();
}

void Screens::Agree() {
  isAsking = true;
  TapUntil("PopUpPanel/ok_bt", [&] { return !IsShown(kQuestion); });
  isAsking = false;
}

void Screens::ScrollTo(std::string_view path) {
  const engine::Node& node = player.WaitFor(OnCanvas(path));
  const auto* scroll = node.GetInParents<engine::ui::ScrollView>();
  if (!scroll) return;
  const auto& view = scroll->GetNode().Require<engine::ui::Rect>();
  for (int tries = 0; tries < kMostTries; ++tries) {
    player.Wait(kGlanceSeconds);
    Dismiss();
    const engine::Box2 window = view.ScreenBox();
    if (window.Contains(CenterOf(node)) && !player.WhyUntouchable(OnCanvas(path))) return;
    const float most = (window.max.y - window.min.y) * 0.4F;
    // The drag runs from minus half to plus half, so it covers the whole gap: with the window's
    // centre at 300 and the node at 100, half is 100 and the finger goes from 200 to 400. The
    // limit of 0.4 of the height keeps both ends inside the window, and longer gaps take several
    // drags.
    const Vec2 half{0, std::clamp((window.Center().y - CenterOf(node).y) / 2, -most, most)};
    player.Drag(window.Center() - half, window.Center() + half, 1);
    player.Wait(1);
  }
}

void Screens::Select(std::string_view list, game::PropID item) {
  player.Wait(kGlanceSeconds);
  const auto& items = player.WaitFor(OnCanvas(list)).Require<game::KnapsackList>();
  const auto entry = std::ranges::find(items.View(), item, &game::ItemGridData::propID);
  if (entry == items.View().end()) throw PlayError(fmt::format("{} has no {}", list, game::PropName(item)));
  // The position in the view serves as the child index of the cell, so the group's children must
  // stand in the same order as the view: the fourth entry is #3.
  const std::string cell = fmt::format("{}/{}/#{}", list, items.group->Name(), entry - items.View().begin());
  ScrollTo(cell);
  TapUntil(cell, [&] { return items.SelectedEntry() && items.SelectedEntry()->propID == item; });
}

}  // namespace playtest
