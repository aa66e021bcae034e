/*
 * Drives a runtime frame by frame; a touch is queued first, so the step that follows can read it.
 */
#include "support/engine_test.h"

#include <cmath>

namespace engine {

EngineTest::EngineTest() : runtime(std::make_unique<Runtime>(MakeScriptedDevice(dataFolder.Path()), 1)) {}

EngineTest::~EngineTest() {
  // Shut down before counting, so that faults reported during teardown count too.
  runtime.reset();
  EXPECT_EQ(FaultCount(), expectedFaults) << "see the faults reported above";
}

Node& EngineTest::Make(std::string_view name, std::string_view yaml, Node* parent) {
  return Template::FromYaml(name, yaml)->Instantiate(parent, [name](Node& node) { node.SetName(std::string(name)); });
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) runtime->Step();
}

void EngineTest::RunSeconds(float seconds) {
  // Rounds to the nearest frame; the cast alone would lose one when the quotient falls just below
  // a whole number.
  RunFrames(static_cast<int>(std::lround(seconds / Runtime::kFrameSeconds)));
}

void EngineTest::Touch(TouchPhase phase, Vec2 pixel, int finger) {
  Platform::Current().GetInput().Push(TouchEvent{phase, finger, pixel});
  runtime->Step();
}

void EngineTest::TapAt(Vec2 pixel) {
  Touch(TouchPhase::Began, pixel);
  Touch(TouchPhase::Ended, pixel);
}

}  // namespace engine
