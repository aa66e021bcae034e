/*
 * Feeds the bytes to the save reader as the player's progress, including the list length check.
 */
#include "framework/config/path_data.h"
#include "framework/save/save_records.h"
#include "fuzz/save_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadSave<game::SaveModuleData>(data, size, game::PathData::json_saveModuleData);
  fuzz::RequireNoFault();
  return 0;
}
