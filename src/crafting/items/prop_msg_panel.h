#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/graphic.h"

namespace game {

class Prop;
enum class PropID;
struct ItemGridData;

/// Explains the selected item beside its list. Every field but the name may be left out of a template.
class PropMsgPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<PropMsgPanel>& fields);

  /// An entry with its values; blank for none or an empty one.
  void ShowPropMessage(const ItemGridData* entry);
  /// An ingredient and how many of it are needed.
  void ShowPropMessage(PropID propID, int amount);

  engine::Handle<engine::ui::Text> propName, msg, getText, count;
  engine::Handle<engine::ui::Image> icon;
  /// A row's own text is its label, and that of its first child its value.
  engine::Handle<engine::ui::Text> property_value_1, property_value_2, property_value_3;
  /// Shown instead of an item while there is none to explain.
  engine::Handle<engine::Node> emptyLook;

 private:
  struct Stat {
    std::string_view label;
    int value = 0;
  };

  void ShowItem(const Prop* prop, int amount);
  void ShowStats(std::initializer_list<Stat> stats);
};

}  // namespace game
