/*
 * Fills the creature book from two lists that share an index: the creature table and the saved
 * entries, where 0 is undiscovered, 1 a waiting reward and 2 claimed. InitView redraws the cells,
 * and SetMsgPanel the page of one creature. A cell click, the first frame and a jump by kind all
 * go through Select, which also moves the mark. A claim changes the saved entry, so it saves and
 * then redraws both views.
 */
#include "creatures/screens/zoo_item_book_panel.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop_table.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/reward_manager.h"

namespace game {

using engine::Node;
using engine::ui::Image;

namespace {

// The states of an entry.
constexpr int kUndiscovered = 0;
constexpr int kRewardWaiting = 1;
constexpr int kClaimed = 2;

constexpr PropTable kReward{PropID::C_Gold, 50};
constexpr float kCellsPerRow = 4;
constexpr engine::Color kSilhouette = engine::Color::FromBytes(0, 0, 0, 80);
constexpr char kUnknown[] = "???";

// Returns a reference into the progress, so assigning to it changes the record. The list needs an
// entry for every row of the table, because InitView reads them all.
int& Entry(int index) { return Progress().zooItemBookList.at(index); }

void ShowPortrait(Image& image, const MapAssetsZooData& row, int entry) {
  ShowIcon(image, row.skin);
  // Set in both cases, since an image that was a silhouette must turn white again once its
  // creature is known.
  image.color = entry == kUndiscovered ? kSilhouette : engine::kWhite;
}

}  // namespace

void ZooItemBookPanel::Describe(engine::Fields<ZooItemBookPanel>& fields) {
  using Book = ZooItemBookPanel;
  fields.Extends<UI_Ctrl>().Add("scrollRect", &Book::scrollRect).Add("grid", &Book::grid);
  fields.Add("atkText", &Book::atkText).Add("hpText", &Book::hpText).Add("msgText", &Book::msgText);
  fields.Add("zooMsgIcon", &Book::zooMsgIcon).Add("zooName", &Book::zooName);
  fields.Add("get_bt", &Book::get_bt).Add("cionCountText", &Book::cionCountText).Add("gou", &Book::gou);
  fields.Add("norm_Img", &Book::norm_Img).Add("checked_Img", &Book::checked_Img);
  fields.Method("OnGetButtonClick", &Book::OnGetButtonClick);
}

void ZooItemBookPanel::OnEnable() {
  Init();
  InitView();
  // The page left open may have been discovered since.
  SetMsgPanel(currentIndex);
}

void ZooItemBookPanel::InitView() {
  FitCells(*grid, static_cast<int>(PropData::mapAssetsZooData.size()));
  for (int index = 0; const MapAssetsZooData& row : PropData::mapAssetsZooData) {
    // Read before the index moves on, so that row, entry and cell belong to the same creature.
    const int entry = Entry(index);
    const Node& cell = grid->Child(index++);
    ShowPortrait(cell.Require<Image>("icon"), row, entry);
    SetLabel(cell, "Text", entry == kUndiscovered ? kUnknown : row.name);
    cell.Require("redPoint").SetActive(entry == kRewardWaiting);
  }
}

void ZooItemBookPanel::Select(int index) {
  // Unmarking every cell first means that the previous selection need not be known.
  for (const Node* cell : grid->Children()) cell->Require<Image>().sprite = norm_Img;
  grid->Child(index).Require<Image>().sprite = checked_Img;
  SetMsgPanel(index);
}

// Writes every field in every state, because one page serves all creatures. Entry 0 gives
// placeholders and a disabled button, 1 the facts and an enabled button with its red dot, 2 the
// facts, a disabled button and the claimed mark.
void ZooItemBookPanel::SetMsgPanel(int index) {
  currentIndex = index;
  const MapAssetsZooData& row = PropData::mapAssetsZooData.at(index);
  const int entry = Entry(index);
  const bool isKnown = entry != kUndiscovered;
  ShowPortrait(*zooMsgIcon, row, entry);
  zooName->SetText(isKnown ? row.name : kUnknown);
  atkText->SetText(isKnown ? std::to_string(row.atkValue) : kUnknown);
  hpText->SetText(isKnown ? std::to_string(row.hp) : kUnknown);
  msgText->SetText(isKnown ? row.message : "---暂无信息---");
  cionCountText->SetText(isKnown ? CountText(kReward.count) : "x??");

  const Node& button = get_bt->GetNode();
  SetButtonInteractable(get_bt, entry == kRewardWaiting);
  SetLabel(button, "Text", !isKnown ? "未达成" : entry == kClaimed ? "已领取" : "领 取");
  button.Require("redPoint").SetActive(entry == kRewardWaiting);
  gou->SetActive(entry == kClaimed);
}

void ZooItemBookPanel::OnGetButtonClick() {
  // Stops a second click from paying again, since the first leaves the entry at 2.
  if (Entry(currentIndex) != kRewardWaiting) return;
  Entry(currentIndex) = kClaimed;
  RewardManager::Instance().RewardSingle(Pocket(), kReward, true);
  SaveProgress();
  InitView();
  SetMsgPanel(currentIndex);
}

void ZooItemBookPanel::MoveToCurrentZooPos(PropID propID) {
  const MapAssetsZooData* row = PropData::GetZooData(propID);
  if (!row) return;
  // The row points into the table, so its distance from the start is the index: the sixth row
  // gives 5, and the scroll call gets 6.
  const int index = static_cast<int>(row - PropData::mapAssetsZooData.data());
  UIManager::ScrollRectSpecificPosition(grid->Require<engine::ui::GridLayout>(), index + 1, kCellsPerRow, *scrollRect);
  Select(index);
}

void ZooIBookItem::OnPointerClick(const engine::ui::PointerEvent& /*event*/) {
  // Takes the cell's place among its siblings as its table row, so the grid's children must stay
  // in table order.
  GetNode().GetInParents<ZooItemBookPanel>()->Select(GetNode().SiblingIndex());
}

}  // namespace game
