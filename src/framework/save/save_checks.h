// A save file is input from outside. These run on a record that has just been read, before the game sees it.
#pragma once

namespace game {

struct SaveModuleData;
struct SaveSystemData;

/// Drops the entries that stand for nothing, and throws `engine::DataError` for a value that no game can reach.
void CheckLoaded(SaveModuleData& progress);
void CheckLoaded(const SaveSystemData& settings);

}  // namespace game
