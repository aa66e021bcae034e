/*
 * Keeps one engine for the whole process, since building one for every input would be slow.
 */
#include "fuzz/fuzz_world.h"

#include <cstdlib>
#include <memory>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "framework/config/prop_data.h"

namespace fuzz {

void EnsureWorld() {
  // Declared before the runtime and so destroyed after it: the folder outlasts the engine that
  // uses it.
  static engine::TemporaryFolder dataFolder;
  static std::unique_ptr<engine::Runtime> runtime;
  if (runtime) return;
  engine::SetLogEnabled(false);
  runtime = std::make_unique<engine::Runtime>(engine::MakeScriptedDevice(dataFolder.Path()), 1);
  game::PropData::InitDataConfigs();
}

void Require(bool promise, std::string_view what) {
  if (promise) return;
  fmt::print(stderr, "{}\n", what);
  std::abort();
}

void RequireNoFault() { Require(engine::FaultCount() == 0, "the game reported a fault"); }

}  // namespace fuzz
