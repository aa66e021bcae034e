// The save reader on a file of any content. What it accepts must be written again in a form that it accepts, and that
// gives the same text, since the game saves what it loaded and must be able to load it next time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <type_traits>

#include "engine/core/codec.h"
#include "framework/save/json_mangaer.h"
#include "framework/save/save_checks.h"
#include "framework/save/save_records.h"
#include "fuzz/fuzz_world.h"

namespace fuzz {

template <class Record>
void ReadSave(const std::uint8_t* data, std::size_t size, std::string_view fileName) {
  EnsureWorld();
  // Written plainly: a replacement that waits for the disk would be most of the time of a run.
  Require(static_cast<bool>(std::ofstream(game::JsonMangaer::PathOf(fileName), std::ios::binary) << Text(data, size)),
          "cannot write the input");
  std::string written;
  try {
    constexpr auto checkDocument = std::is_same_v<Record, game::SaveModuleData> ? game::CheckListLengths : nullptr;
    std::optional<Record> loaded = game::JsonMangaer::LoadJsonData<Record>(fileName, checkDocument);
    if (!loaded) return;
    game::CheckLoaded(*loaded);
    written = engine::ToJson(*loaded);
  } catch (const engine::DataError&) {
    return;
  }
  try {
    auto again = engine::Read<Record>(engine::ParseJson(written, fileName));
    game::CheckLoaded(again);
    Require(engine::ToJson(again) == written, "a save that loaded was written again differently");
  } catch (const engine::DataError& error) {
    Require(false, fmt::format("a save that loaded was written in a form that is refused: {}", error.what()));
  }
}

}  // namespace fuzz
