// The time page's Date header, as the network clock reads it and the sign-in then keeps its day.
#include "engine/platform/platform.h"
#include "framework/time/net_work_time.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureWorld();
  if (const auto moment = game::NetWorkTime::FormattingGMT(fuzz::Text(data, size))) {
    const engine::DateTime local = engine::Platform::Current().GetCalendar().ToLocal(*moment);
    const auto kept = engine::DateTime::ParseIso(local.IsoDate());
    fuzz::Require(!local.IsValid() || (kept && kept->IsoDate() == local.IsoDate()),
                  "the day that the sign-in keeps cannot be read back");
  }
  fuzz::RequireNoFault();
  return 0;
}
