#pragma once

#include <memory>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace engine {

/// The tests' own folder. Its fixtures/ are searched before the packaged content.
std::filesystem::path TestFolder();

/// Runs the real engine without a window, on an empty scene. Any reported fault fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Makes the node that `yaml` describes, under exactly that name.
  static Node& Make(std::string_view name, std::string_view yaml, Node* parent = nullptr);
  void RunFrames(int count);
  void RunSeconds(float seconds);
  /// Queues one touch event and runs a frame.
  void Touch(TouchPhase phase, Vec2 pixel, int finger = 0);
  void TapAt(Vec2 pixel);

  TemporaryFolder dataFolder;
  std::unique_ptr<Runtime> runtime;
  /// Raise this in a test that causes a fault on purpose.
  int expectedFaults = FaultCount();
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace engine

namespace glm {
template <int N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}
}  // namespace glm
