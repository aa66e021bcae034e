#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace game {

struct ItemGridData;

/// The mail box's screen. An entry is collected whole, at its count or doubled for a video,
/// and stays where it is while the pocket has no room for it. All can be collected at once at their counts.
class MailPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<MailPanel>& fields);

  void OnEnable() override { UpdateView(); }
  void UpdateView();
  /// Collects every entry that the pocket has room for, in order, and leaves the others.
  void OnGetAllClick();

 private:
  using Mail = std::shared_ptr<ItemGridData>;

  void OnSingleGetClick(const Mail& mail) { Collect(mail, 1); }
  void OnDoubleGetClick(const Mail& mail);
  void Collect(const Mail& mail, int multiple);
  /// Moves the entry into the pocket or the purse when there is room, without saving.
  static bool Deliver(const Mail& mail, int multiple);

  engine::Handle<engine::Node> items;
  /// Says that the mail box is empty.
  engine::Handle<engine::Node> zwwp;
  engine::Handle<engine::ui::Text> count;
  engine::Handle<engine::Node> getAll_bt;
};

}  // namespace game
