#pragma once

#include <optional>
#include <string>

#include <fmt/ranges.h>

#include "adbridge/gateway/ad_manager.h"
#include "playtest/player.h"
#include "support/engine_test.h"

namespace game {

/// The advertising test scene, in a build with the given strategy and settings.
class AdvertBuild {
 public:
  explicit AdvertBuild(int strategy, std::string_view settings = "") {
    const auto file = folder.Path() / "settings.yaml";
    EXPECT_FALSE(engine::ReplaceFile(file, settings));
    player.emplace(playtest::Options{.settingsFile = file, .strategy = strategy, .scene = "AdTestScene"});
  }

  playtest::Player* operator->() { return &*player; }

  /// Lets the splash and the interval after its interstitial pass, and forgets the calls so far.
  AdvertBuild& Settle() {
    player->Wait(8);
    Calls();
    return *this;
  }

  void Answer(std::string method, std::optional<std::string> text = {}, std::string object = "ADManager") {
    player->Host().Post({std::move(object), std::move(method), std::move(text)});
    player->Step();
  }

  /// The calls to the Java side since the last time, as "more showNative(30,10,40)".
  std::string Calls() {
    std::vector<std::string> calls;
    for (const auto& call : player->Host().TakeCalls()) {
      std::vector<std::string> arguments;
      for (const auto& argument : call.arguments) {
        arguments.push_back(std::visit([](const auto& value) { return fmt::format("{}", value); }, argument));
      }
      calls.push_back(arguments.empty() ? call.method : fmt::format("{}({})", call.method, fmt::join(arguments, ",")));
    }
    return fmt::format("{}", fmt::join(calls, " "));
  }

 private:
  engine::TemporaryFolder folder;
  std::optional<playtest::Player> player;
};

}  // namespace game
