// The material of a native advert, as the Java side sends it.
#include "adbridge/widgets/native_selfad.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureWorld();
  const std::string_view answer = fuzz::Text(data, size);
  for (const auto& [key, value] : game::ParseAdvertAnswer(answer)) {
    fuzz::Require(!key.empty() && answer.find(key) != std::string_view::npos, "a key that the answer does not hold");
  }
  fuzz::RequireNoFault();
  return 0;
}
