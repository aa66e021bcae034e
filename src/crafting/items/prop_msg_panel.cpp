/*
 * Fills the information panel in two passes: `ShowItem` writes the general texts and hides all
 * value rows, then `ShowPropMessage` for an entry adds the rows that suit the kind of item. Blank
 * and unknown items stop after the first pass, which clears whatever was shown before.
 */
#include "crafting/items/prop_msg_panel.h"

#include "engine/scene/scene.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/widgets.h"

namespace game {
namespace {

using engine::ui::Text;

// Lets a template leave a text out: a null target is skipped.
void Write(Text* optional, std::string text) {
  if (optional) optional->SetText(std::move(text));
}

}  // namespace

void PropMsgPanel::Describe(engine::Fields<PropMsgPanel>& fields) {
  using P = PropMsgPanel;
  fields.Add("propName", &P::propName).Add("msg", &P::msg).Add("getText", &P::getText);
  fields.Add("icon", &P::icon).Add("count", &P::count).Add("emptyLook", &P::emptyLook);
  fields.Add("property_value_1", &P::property_value_1).Add("property_value_2", &P::property_value_2);
  fields.Add("property_value_3", &P::property_value_3);
}

void PropMsgPanel::ShowPropMessage(const ItemGridData* entry) {
  // The texts and values come from the item data found by id; the entry itself gives only its id
  // and count.
  const auto prop = entry && !entry->IsEmpty() ? KnapsackManager::GetPropData(entry->propID) : nullptr;
  ShowItem(prop.get(), entry ? entry->count : 0);
  if (!prop) return;

  if (prop->IsConsumable()) {
    // The kind test has to come before the cast, which checks nothing at run time. An item of none
    // of the three kinds keeps its rows hidden.
    const auto& food = static_cast<const ConsumablesProp&>(*prop);
    ShowStats({{"血   量", food.hpValue}, {"饱食度", food.foodFullValue}, {"水份", food.moistureValue}});
  } else if (prop->IsEquipment()) {
    ShowStats({{"防御力", static_cast<const EquipmentProp&>(*prop).defense}, {"耐久度", prop->hp}});
  } else if (prop->IsWeapon()) {
    ShowStats({{"攻击力", static_cast<const WeaponProp&>(*prop).atkValue}, {"耐久度", prop->hp}});
  }
}

void PropMsgPanel::ShowPropMessage(PropID propID, int amount) {
  ShowItem(KnapsackManager::GetPropData(propID).get(), amount);
}

void PropMsgPanel::ShowItem(const Prop* prop, int amount) {
  Write(propName, prop ? prop->name : "");
  Write(msg, prop ? prop->message : "");
  Write(getText, prop ? prop->getText : "");
  Write(count, prop ? CountText(amount) : "");
  if (icon) ShowIcon(*icon, prop ? prop->propID : PropID::Null);
  if (emptyLook) emptyLook->SetActive(!prop);
  ShowStats({});
}

void PropMsgPanel::ShowStats(std::initializer_list<Stat> stats) {
  const Stat* next = stats.begin();
  for (Text* row : {property_value_1.Get(), property_value_2.Get(), property_value_3.Get()}) {
    // The stat is consumed even when its row is missing, so the later ones keep their places.
    // Values of 0, 20 and 0 show the second row alone; a list of two leaves the third row with a
    // value of 0, which hides it.
    const Stat stat = next == stats.end() ? Stat{} : *next++;
    if (!row) continue;
    row->GetNode().SetActive(stat.value > 0);
    if (stat.value <= 0) continue;
    row->SetText(std::string(stat.label));
    row->GetNode().Child(0).Require<Text>().SetText(fmt::format("+{}", stat.value));
  }
}

}  // namespace game
