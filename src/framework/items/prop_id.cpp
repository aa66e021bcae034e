/*
 * Gives ids their text names and their kind; the name table is expanded from GAME_PROP_IDS, the
 * list that also defines the enum, so the two cannot drift apart.
 */
#include "framework/items/prop_id.h"

namespace game {

std::span<const engine::EnumEntry<PropID>> DescribeEnum(PropID) {
#define GAME_PROP_ID_ENTRY(name, number) {PropID::name, #name},
  static constexpr engine::EnumEntry<PropID> kEntries[] = {GAME_PROP_IDS(GAME_PROP_ID_ENTRY)};
#undef GAME_PROP_ID_ENTRY
  return kEntries;
}

std::string PropName(PropID id) {
  const std::string_view name = engine::EnumName(id);
  return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

int KindDigit(PropID id) {
  // Drops the last digit until one is left: 4012, 401, 40, 4. A negative number skips the loop and
  // ends as 0.
  int number = static_cast<int>(id);
  while (number >= 10) number /= 10;
  return number < 0 ? 0 : number;
}

}  // namespace game
