/*
 * Feeds the bytes to the save reader as settings, without the progress save's list length check.
 */
#include "framework/config/path_data.h"
#include "framework/save/save_records.h"
#include "fuzz/save_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadSave<game::SaveSystemData>(data, size, game::PathData::json_saveSystemData);
  fuzz::RequireNoFault();
  return 0;
}
