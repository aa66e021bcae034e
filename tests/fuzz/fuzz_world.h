// What every fuzz target shares: a quiet engine with the configuration tables loaded, as the game has it when a
// save, a Date header or an advert's material arrives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// Sets the engine up on the first call.
void EnsureWorld();

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run, so that libFuzzer keeps the input, when the game broke a promise.
void Require(bool promise, std::string_view what);
/// The same when the game reported a fault while it read the input.
void RequireNoFault();

}  // namespace fuzz
