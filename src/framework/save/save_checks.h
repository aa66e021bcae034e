// A save file is input from outside. These run on a record that has just been read, before the game sees it.
#pragma once

namespace game {

/// The most that a count or counter of a save may hold: far beyond any game, yet safe to add to. A load refuses
/// more, so whatever adds to a saved count holds it within this, and every save that the game writes loads again.
inline constexpr int kLargestCount = 1'000'000'000;

/// `value` + `change`, held within 0 and `maximum`.
int AddWithin(int value, int change, int maximum = kLargestCount);

struct SaveModuleData;
struct SaveSystemData;

/// Drops the entries that stand for nothing, and throws `engine::DataError` for a value that no game can reach.
void CheckLoaded(SaveModuleData& progress);
void CheckLoaded(const SaveSystemData& settings);

}  // namespace game
