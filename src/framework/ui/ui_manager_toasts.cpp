// UIManager: the toasts, which take turns and keep out of the way of the modal panel that is up and of the HUD.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "framework/panels/toast.h"
#include "framework/ui/ui_ctrl.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "framework/util/rotators.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Box2;
using engine::Node;
using engine::Vec2;

// How long a toast keeps the next one waiting.
constexpr float kStrictToastTurn = 0.8F;
constexpr float kToastTurn = 0.3F;
/// Between a toast and the edge of the screen or of a window.
constexpr float kToastMargin = 8;
/// The steps across the screen in which a place for the toasts is looked for, in canvas units.
constexpr float kToastAcross = 16;

Box2 LocalBoxAt(const Node& node, Vec2 origin) {
  const Box2 box = node.Require<engine::ui::Rect>().LocalBox();
  const Vec2 at = origin + Vec2(node.LocalPosition());
  return {box.min + at, box.max + at};
}

/// The window of a panel as it stands when fully open, in canvas units: its board and whatever sticks out of it
/// (ribbon, close button), but not the light that turns behind it. Null for a panel without a window.
std::optional<Box2> WindowBox(const UI_Ctrl& panel) {
  const Node* window = panel.scaleImg.Get();
  if (!window || !window->Get<engine::ui::Rect>()) return std::nullopt;
  // A panel fills the canvas, so its pivot is the canvas's centre.
  const Vec2 origin = window->Parent() == &panel.GetNode() ? Vec2(0) : Vec2(window->Parent()->LocalPosition());
  Box2 box = LocalBoxAt(*window, origin);
  const Vec2 windowAt = origin + Vec2(window->LocalPosition());
  for (const Node* part : window->Children()) {
    if (!part->IsActiveSelf() || !part->Get<engine::ui::Rect>() || part->Get<SelfRotate>()) continue;
    const Box2 partBox = LocalBoxAt(*part, windowAt);
    box = {glm::min(box.min, partBox.min), glm::max(box.max, partBox.max)};
  }
  return box;
}

/// A box on the screen, in pixels, in the canvas's units about its centre.
Box2 InCanvas(const Node& canvas, const Box2& box) {
  const Vec2 screen = engine::ScreenSize();
  const float unitsPerPixel = canvas.Require<engine::ui::Rect>().Size().y / screen.y;
  return {(box.min - screen / 2.0F) * unitsPerPixel, (box.max - screen / 2.0F) * unitsPerPixel};
}

/// The part of the box, on the screen, that the lists holding the node let be seen; nothing when they hide all of it.
std::optional<Box2> SeenPart(const Node& node, Box2 box) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const auto* rect = above->Get<engine::ui::Rect>();
    if (!rect || !above->Get<engine::ui::Clip>()) continue;
    const Box2 clip = rect->ScreenBox();
    box = {glm::max(box.min, clip.min), glm::min(box.max, clip.max)};
  }
  if (box.min.x >= box.max.x || box.min.y >= box.max.y) return std::nullopt;
  return box;
}

/// The panel drawn on top of the HUD, modal or not, or null.
const Node* TopPanel(const Node& canvas) {
  const auto& panels = canvas.Children();
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
    const auto* ctrl = (*panel)->IsActiveSelf() ? (*panel)->Get<UI_Ctrl>() : nullptr;
    if (ctrl) return (*panel)->Get<GamePanel>() ? nullptr : *panel;
  }
  return nullptr;
}

/// Whether the HUD can be seen under the panel on top: it can when nothing is over it, or when the panel only dims
/// it round its window. A screen of its own, such as the tabbed frame, hides it.
bool IsHudSeen(const Node* topPanel) {
  const auto* ctrl = topPanel ? topPanel->Get<UI_Ctrl>() : nullptr;
  return !ctrl || ctrl->panel;
}

/// What a toast must never lie on, in canvas units: the title and buttons of the panel on top, and the HUD's buttons
/// with their labels and its speech bubble wherever they can be seen, since a line over them hides what the player
/// reads or taps there.
std::vector<Box2> PartsToKeepClear(const Node& canvas) {
  std::vector<Box2> parts;
  // A button that its list has scrolled out of sight is not read or tapped there.
  const auto add = [&](const Node& part) {
    if (const auto seen = SeenPart(part, part.Require<engine::ui::Rect>().ScreenBox())) {
      parts.push_back(InCanvas(canvas, *seen));
    }
  };
  const auto addButtons = [&](const Node& root, bool withLabels) {
    for (const auto* button : root.GetAllInChildren<engine::ui::Button>()) {
      const Node& node = button->GetNode();
      if (!button->IsRunning() || !node.Get<engine::ui::Rect>()) continue;
      add(node);
      if (!withLabels) continue;
      for (const Node* label : node.Children()) {
        if (label->IsActiveSelf() && label->Get<engine::ui::Text>() && label->Get<engine::ui::Rect>()) add(*label);
      }
    }
  };

  const Node* panel = TopPanel(canvas);
  const GamePanel* hud = GameScene::instance ? GameScene::instance->gamePanel.Get() : nullptr;
  if (hud && hud->GetNode().IsActiveInScene() && IsHudSeen(panel)) {
    addButtons(hud->GetNode(), true);
    if (hud->dialog && hud->dialog->IsActiveInScene()) add(*hud->dialog);
  }
  if (!panel) return parts;
  addButtons(*panel, false);
  for (const std::string_view title : {"title", "ribbon", "heading"}) {
    const Node* part = panel->Find(title);
    if (part && part->IsActiveInScene() && part->Get<engine::ui::Rect>()) add(*part);
  }
  return parts;
}

/// A picture that covers this share of the screen or more is a backdrop or a veil, which nobody reads.
constexpr float kBackdropShare = 0.4F;

/// What the panel on top shows, in canvas units.
struct PanelShows {
  /// What is read or tapped there: its words, and its icons, cells and bars, that is every picture with no other drawn
  /// within it, as far as the lists that hold them let them be seen. Backdrops are left out.
  std::vector<Box2> content;
  /// The boards and frames that carry the content, its own backdrop or veil aside.
  std::vector<Box2> boards;
};

PanelShows WhatThePanelShows(const Node& canvas) {
  PanelShows shows;
  const Node* panel = TopPanel(canvas);
  if (!panel) return shows;
  const Vec2 screen = engine::ScreenSize();
  // Answers whether anything is drawn at or below the node.
  const auto walk = [&](const Node& node, const auto& self) -> bool {
    if (!node.IsActiveSelf()) return false;
    const auto* rect = node.Get<engine::ui::Rect>();
    bool holdsDrawing = false;
    for (const Node* child : node.Children()) holdsDrawing = self(*child, self) || holdsDrawing;
    const auto* graphic = node.Get<engine::ui::Graphic>();
    if (!graphic || !rect) return holdsDrawing;
    if (graphic->color.a <= 0 || node.Get<SelfRotate>()) return true;
    const auto* text = node.Get<engine::ui::Text>();
    if (text && text->GetText().empty()) return true;
    const auto seen = SeenPart(node, text ? text->ScreenInk().value_or(rect->ScreenBox()) : rect->ScreenBox());
    if (!seen) return true;
    const Vec2 size = seen->Size();
    // Words are read wherever they stand, over whatever else they carry.
    if (holdsDrawing && !text) {
      if (&node != panel) shows.boards.push_back(InCanvas(canvas, *seen));
    } else if (size.x * size.y < kBackdropShare * screen.x * screen.y) {
      shows.content.push_back(InCanvas(canvas, *seen));
    }
    return true;
  };
  walk(*panel, walk);
  return shows;
}

bool Overlap(const Box2& a, const Box2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// How many of the column's lines, from the lowest up, are clear of every part.
int LinesClearOf(const std::vector<Box2>& parts, Vec2 base, Vec2 toastSize, int lines) {
  for (int line = 0; line < lines; ++line) {
    const Vec2 centre = base + Vec2(0, Toast::kLineHeight * static_cast<float>(line));
    const Box2 box{centre - toastSize / 2.0F, centre + toastSize / 2.0F};
    if (std::ranges::any_of(parts, [&](const Box2& part) { return Overlap(box, part); })) return line;
  }
  return lines;
}

/// How much of the parts the toast's lowest line covers, in square canvas units.
float AreaCovered(const std::vector<Box2>& parts, Vec2 base, Vec2 toastSize) {
  const Box2 box{base - toastSize / 2.0F, base + toastSize / 2.0F};
  float area = 0;
  for (const Box2& part : parts) {
    const Vec2 shared = glm::max(glm::min(box.max, part.max) - glm::max(box.min, part.min), Vec2(0));
    area += shared.x * shared.y;
  }
  return area;
}

/// How many toasts of that height fit between two heights.
int LinesBetween(float low, float high, float toastHeight) {
  const float room = high - low - toastHeight;
  return room < 0 ? 0 : 1 + static_cast<int>(room / Toast::kLineHeight);
}

}  // namespace

void UIManager::ShowToast(std::string str, bool isAstrict) {
  if (!isShowToast) {
    if (!isAstrict) toastCallList.push_back(std::move(str));
    return;
  }
  isShowToast = false;
  const std::vector<Toast*> shown = ShownToasts();
  Node& toast = TakeToast();
  const ToastColumn column = FindToastColumn(toast.Require<Toast>());
  if (std::ssize(shown) >= column.lines) {
    // Every line holds a toast that is still being read: this one waits as if it had met another's turn.
    if (!isAstrict) toastCallList.push_back(std::move(str));
    CallLater("TakeShowToast", kToastTurn, [this] { TakeShowToast(); });
    return;
  }
  CallLater("TakeShowToast", isAstrict ? kStrictToastTurn : kToastTurn, [this] { TakeShowToast(); });

  for (Toast* earlier : shown) {
    earlier->MakeWay();
    earlier->Stand(column.base, true);
  }
  toast.MoveToLast();
  SetLabel(toast, "Text", std::move(str));
  toast.SetActive(true);
  toast.Require<Toast>().Stand(column.base, false);
  toastBase = column.base;
  // The place was found for the width of the toast's last words; once it has the width of these, it may need another.
  engine::ui::UiSystem::Current().UpdateLayouts();
  KeepToastsClear();
}

std::vector<Toast*> UIManager::ShownToasts() const {
  std::vector<Toast*> shown;
  for (Node* toast : toastList) {
    if (toast && toast->IsActiveSelf()) shown.push_back(&toast->Require<Toast>());
  }
  return shown;
}

void UIManager::KeepToastsOnTop() {
  const auto& panels = Canvas().Children();
  // The lesson's mask keeps itself on top of all, and is left there.
  const auto isPanel = [](const Node* node) { return node->IsActiveSelf() && node->Get<UI_Ctrl>(); };
  const auto last = std::find_if(panels.rbegin(), panels.rend(), isPanel);
  if (last == panels.rend()) return;
  const int lastPanel = (*last)->SiblingIndex();
  std::vector<Node*> under;
  for (Node* node : panels) {
    if (node->IsActiveSelf() && node->Get<Toast>() && node->SiblingIndex() < lastPanel) under.push_back(node);
  }
  // In their own order, so that the newest stays the nearest.
  for (Node* toast : under) toast->MoveToLast();
}

void UIManager::KeepToastsClear() {
  const std::vector<Toast*> shown = ShownToasts();
  if (shown.empty()) return;
  // A panel that opens while a toast is read would darken it with its veil.
  KeepToastsOnTop();
  // A modal panel that opens or closes under the toasts moves their column, which must hold the widest of them.
  const auto width = [](const Toast* toast) { return toast->GetNode().Require<engine::ui::Rect>().Size().x; };
  const ToastColumn column = FindToastColumn(*std::ranges::max(shown, {}, width));
  if (column.base == toastBase && column.lines >= std::ssize(shown)) return;
  toastBase = column.base;
  for (Toast* toast : shown) {
    if (toast->Line() < column.lines) {
      // A toast that glided would cross the opening panel's buttons on its way, so it steps aside at once.
      toast->Stand(column.base, false);
    } else {
      // No line of the new column is left for it: it goes, and comes again when there is room.
      toastCallList.push_back(toast->GetNode().Require<engine::ui::Text>("Text").GetText());
      toast->GetNode().SetActive(false);
    }
  }
  if (isShowToast) TakeShowToast();
}

UIManager::ToastColumn UIManager::FindToastColumn(const Toast& toast) {
  PanelShows panel = WhatThePanelShows(Canvas());
  ToastPlaceSearch search{.canvasSize = Canvas().Require<engine::ui::Rect>().Size(),
                          .toastSize = toast.GetNode().Require<engine::ui::Rect>().Size(),
                          .free = FindFreeColumns(toast),
                          .parts = PartsToKeepClear(Canvas()),
                          .content = std::move(panel.content),
                          .boards = std::move(panel.boards)};
  if (search == lastToastSearch) return lastToastSearch.found;
  search.found = SearchToastColumn(search);
  lastToastSearch = std::move(search);
  return lastToastSearch.found;
}

UIManager::ToastColumn UIManager::SearchToastColumn(const ToastPlaceSearch& search) {
  const std::vector<ToastColumn>& free = search.free;
  const std::vector<Box2>& parts = search.parts;
  std::vector<Box2> shown = parts;
  std::ranges::copy(search.content, std::back_inserter(shown));
  const Vec2 size = search.toastSize;
  // Of the places beside the window, the one where most lines are clear.
  ToastColumn best{free.front().base, 0};
  for (const ToastColumn& column : free) {
    const int lines = LinesClearOf(shown, column.base, size, column.lines);
    if (lines > best.lines) best = {column.base, lines};
  }
  if (best.lines > 0) return best;
  const Vec2 canvas = search.canvasSize;
  const float top = canvas.y / 2 - kToastMargin - size.y / 2;
  const auto linesAt = [&](Vec2 base, const std::vector<Box2>& clearOf) {
    return LinesClearOf(clearOf, base, size, LinesBetween(base.y - size.y / 2, top + size.y / 2, size.y));
  };
  // From its own place up the screen, then down it, to the first place where a line is clear.
  for (const float step : {Toast::kLineHeight / 2, -Toast::kLineHeight / 2}) {
    for (Vec2 base = free.front().base; base.y <= top && base.y >= -top; base.y += step) {
      if (const int lines = linesAt(base, shown); lines > 0) return {base, lines};
    }
  }
  // A window that fills the screen leaves no such line. Across the screen, a place where a line is clear of all that it
  // shows is looked for: off its boards first, in its margin beside the title, then on the bare part of a board, the
  // nearest of either. Where there is none, the place clear of its title and buttons that covers the least of what it
  // shows; where even that is missing, the toast stands where it would have, since a message that is lost is worse
  // than one that lies on a button.
  const float side = canvas.x / 2 - kToastMargin - size.x / 2;
  struct Rank {
    float covered;
    std::ptrdiff_t boards;
    float distance;
    auto operator<=>(const Rank&) const = default;
  };
  std::optional<std::pair<Rank, ToastColumn>> chosen;
  for (float y = top; y >= -top; y -= Toast::kLineHeight / 2) {
    for (float x = -side; x <= side; x += kToastAcross) {
      const Vec2 base{x, y};
      const Box2 box{base - size / 2.0F, base + size / 2.0F};
      Rank rank{0, std::ranges::count_if(search.boards, [&](const Box2& board) { return Overlap(box, board); }),
                glm::distance(base, free.front().base)};
      // Once a clear place is had, only a better clear one can replace it.
      if (chosen && chosen->first.covered == 0 && !(rank < chosen->first)) continue;
      ToastColumn column{base, linesAt(base, shown)};
      if (column.lines == 0) {
        if (linesAt(base, parts) == 0) continue;
        column.lines = 1;
        rank.covered = AreaCovered(shown, base, size);
      }
      if (!chosen || rank < chosen->first) chosen = {rank, column};
    }
  }
  return chosen ? chosen->second : free.front();
}

std::vector<UIManager::ToastColumn> UIManager::FindFreeColumns(const Toast& toast) {
  const float height = toast.Height();
  const float top = Canvas().Require<engine::ui::Rect>().Size().y / 2 - kToastMargin;
  const ToastColumn usual{toast.RestingPlace(), LinesBetween(toast.RestingPlace().y - height / 2, top, height)};
  const UI_Ctrl* modal = TopModal();
  const auto window = modal ? WindowBox(*modal) : std::nullopt;
  if (!window || window->max.y + kToastMargin <= usual.base.y - height / 2) return {usual};

  // Above the window or below it, the side where more lines fit first; over it only when neither has room for one.
  const float above = window->max.y + kToastMargin;
  const float below = -top;
  const float x = usual.base.x;
  const ToastColumn overWindow{{x, above + height / 2}, LinesBetween(above, top, height)};
  const ToastColumn underWindow{{x, below + height / 2}, LinesBetween(below, window->min.y - kToastMargin, height)};
  if (overWindow.lines == 0 && underWindow.lines == 0) return {usual};
  if (overWindow.lines >= underWindow.lines) return {overWindow, underWindow};
  return {underWindow, overWindow};
}

Node& UIManager::TakeToast() {
  const auto idle = std::find_if(toastList.rbegin(), toastList.rend(), [](Node* one) { return !one->IsActiveSelf(); });
  return idle != toastList.rend() ? **idle : *toastList.emplace_back(&engine::Instantiate("UI/toast", &Canvas()));
}

void UIManager::TakeShowToast() {
  isShowToast = true;
  if (toastCallList.empty()) return;
  std::string newest = std::move(toastCallList.back());
  toastCallList.pop_back();
  ShowToast(std::move(newest), false);
}

}  // namespace game
