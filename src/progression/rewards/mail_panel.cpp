/*
 * Lists the mail entries and moves them into the player's inventory, one by one or all together.
 * Both ways pass through Deliver, which removes an entry and grants its contents but leaves saving
 * and redrawing to its callers. Collect and OnGetAllClick therefore each end by saving progress
 * and rebuilding the cells.
 */
#include "progression/rewards/mail_panel.h"

#include <algorithm>

#include "adbridge/video/native_bridge.h"
#include "engine/scene/scene.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/panel_helpers.h"

namespace game {

namespace {

constexpr char kNoRoom[] = "背包空间不足！";

bool HasRoom(const ItemGridData& mail, int multiple) {
  return KnapsackManager::IsImpletion(Pocket(), mail.propID, multiple * mail.count);
}

bool CheckRoom(const ItemGridData& mail, int multiple) {
  if (HasRoom(mail, multiple)) return true;
  UI().ShowToast(kNoRoom, true);
  return false;
}

}  // namespace

void MailPanel::Describe(engine::Fields<MailPanel>& fields) {
  fields.Add("items", &MailPanel::items).Add("zwwp", &MailPanel::zwwp).Add("count", &MailPanel::count);
  fields.Add("getAll_bt", &MailPanel::getAll_bt).Method("OnGetAllClick", &MailPanel::OnGetAllClick);
}

void MailPanel::UpdateView() {
  const auto& mails = MailBox().propDataList;
  FitCells(*items, static_cast<int>(mails.size()));
  for (int i = 0; const Mail& mail : mails) {
    const engine::Node& cell = items->Child(i++);
    const std::string name = PropDisplayName(mail->propID);
    ShowIcon(cell.Require<engine::ui::Image>("icon"), mail->propID);
    SetLabel(cell, "name", name);
    SetLabel(cell, "count", name + CountText(mail->count));
    // Each callback keeps its own shared pointer to the entry, so it still means the same mail
    // after the list has changed. An index would by then point at another one.
    BindClick(cell.Require("get_bt"), {this, [this, mail] { OnSingleGetClick(mail); }});
    BindClick(cell.Require("doubleGet_bt"), {this, [this, mail] { OnDoubleGetClick(mail); }});
  }
  zwwp->SetActive(mails.empty());
  getAll_bt->SetActive(!mails.empty());
  count->SetText(std::to_string(mails.size()));
}

void MailPanel::OnDoubleGetClick(const Mail& mail) {
  // Room for the doubled count is checked before the video, so that nobody watches it in vain, and
  // again in Collect, because the pocket may have filled up meanwhile.
  if (CheckRoom(*mail, 2)) NativeBridge::Instance->ShowVideoAd({this, [this, mail] { Collect(mail, 2); }});
}

bool MailPanel::Deliver(const Mail& mail, int multiple) {
  auto& mails = MailBox().propDataList;
  // Entries are matched by pointer, so two mails with equal contents stay distinct, and one
  // already collected is not granted twice.
  if (std::ranges::find(mails, mail) == mails.end() || !HasRoom(*mail, multiple)) return false;
  // The entry goes first, so that no save ever holds both the mail and its contents.
  std::erase(mails, mail);
  Inventory().GrantRewardInKnapsackSingle(mail->propID, multiple * mail->count);
  return true;
}

void MailPanel::Collect(const Mail& mail, int multiple) {
  const auto& mails = MailBox().propDataList;
  // The search comes first, so a mail that has gone ends quietly, without a toast about room.
  if (std::ranges::find(mails, mail) == mails.end() || !CheckRoom(*mail, multiple)) return;
  Deliver(mail, multiple);
  SaveProgress();
  UpdateView();
}

void MailPanel::OnGetAllClick() {
  bool isAnyLeft = false;
  // Deliver erases from the mail list, so the loop walks a copy. The operator does not
  // short-circuit: after one entry fails to fit, the later ones are still tried.
  for (const Mail& mail : std::vector(MailBox().propDataList)) isAnyLeft |= !Deliver(mail, 1);
  // After the toasts of what came, so it waits its turn rather than being dropped.
  if (isAnyLeft) UI().ShowToast(kNoRoom, false);
  SaveProgress();
  UpdateView();
}

}  // namespace game
