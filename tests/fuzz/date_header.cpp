// The time page's Date header, as the network clock reads it and then sets itself by it.
#include "engine/platform/platform.h"
#include "framework/time/net_work_time.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureWorld();
  if (const auto moment = game::NetWorkTime::FormattingGMT(fuzz::Text(data, size))) {
    const engine::DateTime local = engine::Platform::Current().GetCalendar().ToLocal(*moment);
    fuzz::Require(local.IsValid(), "a Date header gave a moment that the calendar cannot show");
  }
  fuzz::RequireNoFault();
  return 0;
}
