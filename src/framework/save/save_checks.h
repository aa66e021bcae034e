// A save file is input from outside. These run on a record that has just been read, before the game sees it.
#pragma once

namespace engine {
class Value;
}

namespace game {

/// The most that a count or counter of a save may hold: far beyond any game, yet safe to add to. A load refuses
/// more, so whatever adds to a saved count holds it within this, and every save that the game writes loads again.
inline constexpr int kLargestCount = 1'000'000'000;

/// `value` + `change`, held within 0 and `maximum`.
int AddWithin(int value, int change, int maximum = kLargestCount);

struct SaveModuleData;
struct SaveSystemData;

// The longest lists that a progress record may hold: far beyond any game, since a camp of 200 pieces is a large one,
// the pen has 9 places and a container at most 65 slots, yet short enough to load and to play without a stall.
inline constexpr int kMostBuildings = 2000;
inline constexpr int kMostMounts = 100;
inline constexpr int kMostContainers = 100;
/// In one container, the mail box among them.
inline constexpr int kMostSlots = 10'000;
/// Of the statistics of gains, of the states of missions and of the creature book, and of the buildings' levels.
inline constexpr int kMostEntries = 10'000;

/// Throws `engine::DataError` for a progress document with a list longer than those, before it is read as a record:
/// the records of a long list would take far more memory than its text.
void CheckListLengths(const engine::Value& progress);

/// Drops the entries that stand for nothing, and throws `engine::DataError` for a value that no game can reach.
void CheckLoaded(SaveModuleData& progress);
void CheckLoaded(const SaveSystemData& settings);

}  // namespace game
