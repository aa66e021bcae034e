#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace game {

struct ItemGridData;

/// The mail box's screen. An entry is collected whole, at its count or doubled for a video,
/// and stays where it is while the pocket has no room for it.
class MailPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<MailPanel>& fields);

  void OnEnable() override { UpdateView(); }
  void UpdateView();

 private:
  using Mail = std::shared_ptr<ItemGridData>;

  void OnSingleGetClick(const Mail& mail) { Collect(mail, 1); }
  void OnDoubleGetClick(const Mail& mail);
  void Collect(const Mail& mail, int multiple);

  engine::Handle<engine::Node> items;
  /// Says that the mail box is empty.
  engine::Handle<engine::Node> zwwp;
  engine::Handle<engine::ui::Text> count;
};

}  // namespace game
