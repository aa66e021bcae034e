/*
 * Checks the math helpers where conventions and edge cases matter: the sense and order of
 * rotations, inputs without a direction, the bounds and exact output of Random, repeating curves
 * and heights inside a grid cell. Each test works from literals and shares no state with the
 * others.
 */
#include "engine/core/curve.h"
#include "engine/core/height_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Math, PitchLooksDownAndYawTurnsRight) {
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(kDown, 1e-5));
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5));
  // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight, 1e-5)) << "roll first, then pitch, then yaw";
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
  // Angles come back from 0 up to 360, so 320 does not turn into -40. At a pitch of 90, yaw and
  // roll turn about the same axis, and the turn must be reported as yaw with no roll.
  for (const Vec3& angles : {kZero, Vec3(30, 200, 10), Vec3(320, 45, 350), Vec3(90, 70, 0), Vec3(0, 0, 180)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05));
  }
}

TEST(Math, DegenerateInputsGiveNoNaN) {
  float velocity = 3;
  EXPECT_EQ(SmoothDamp(1, 5, velocity, 0, 0.02F), 5);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5));
  EXPECT_THAT(FromToRotation(kForward, -kForward) * kForward, IsNear(-kForward, 1e-5));
  EXPECT_EQ(RotateTowards(kForward, kZero, 10), kForward);
}

TEST(Random, StaysWithinItsBoundsAndReachesBoth) {
  Random random(7);
  std::set<int> seen;
  // The upper bound is exclusive, so 2 never appears; an empty range, as below, gives its lower
  // bound.
  for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Int(4, 4), 4);
}

// The island's layout and every random rule follow from these numbers, so a phone must draw exactly these: where
// the compiler fuses a multiplication and an addition into one step, it rounds some of them differently.
TEST(Random, DrawsTheSameNumbersOnEveryProcessor) {
  Random random(7);
  // Hexadecimal literals state the floats exactly, so the comparison needs no tolerance.
  for (const float expected : {0x1.f5fdbp+7F, 0x1.f87abep+6F, 0x1.a60796p+8F, 0x1.3ba2ccp+8F, 0x1.0ff474p+8F,
                               0x1.97fe9p+7F, 0x1.1525b4p+8F, 0x1.cca5bap+7F}) {
    const float drawn = random.Float(120.5F, 455.25F);
    EXPECT_EQ(drawn, expected) << fmt::format("drew {:a} where {:a} is due", drawn, expected);
  }
}

TEST(Curve, RepeatsBackAndForth) {
  const Curve curve = Curve::EaseInOut(Curve::Wrap::PingPong);
  EXPECT_LT(curve.Evaluate(0.25F), 0.25F);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.25F), curve.Evaluate(0.75F));
}

TEST(HeightField, FollowsItsTriangles) {
  // The diagonal joins two corners of height 0, so the middle of the cell is 0, where blending
  // four corners would give 1. Halfway from there to the high corner is 2, and points outside take
  // the edge's height.
  const HeightField field{2, 2, {0, 0, 0, 4}};
  EXPECT_FLOAT_EQ(field.HeightAt(1, 1), 0);
  EXPECT_FLOAT_EQ(field.HeightAt(1.5F, 1.5F), 2);
  EXPECT_FLOAT_EQ(field.HeightAt(9, 9), 4);
}

}  // namespace
}  // namespace engine
