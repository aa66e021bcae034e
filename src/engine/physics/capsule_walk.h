#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"

namespace engine::physics {

/// One move of an upright capsule among solids that stand still meanwhile.
class CapsuleWalk {
 public:
  struct Limits {
    float slopeDegrees = 0;
    float stepHeight = 0;
  };

  /// How far beyond its path a move may look for solids.
  static constexpr float kLookAround = 4;

  /// The first `goneRound` of `solids` are round ones that it goes round when it meets them head-on, rather than
  /// standing against them.
  CapsuleWalk(const Capsule& capsule, Limits limits, std::vector<const Shape*> solids, std::size_t goneRound = 0);

  void Move(Vec3 displacement);
  /// How far the capsule has come.
  Vec3 Offset() const { return offset; }
  bool IsGrounded() const { return support.has_value(); }

 private:
  Capsule Body() const { return start.Moved(offset); }
  /// Picks the pieces that the following tests look at.
  void Focus(const Bounds& area);
  /// `touched`, if given, is set to the piece that it meets first.
  std::optional<Touch> Probe(Vec3 direction, float length, const Convex** touched = nullptr) const;
  /// Goes as far as it can, and answers what stopped it.
  std::optional<Touch> Advance(Vec3 direction, float length, const Convex** touched = nullptr);
  bool CanStandOn(const Touch& touch) const;

  void RiseFromGround();
  std::optional<Touch> DeepestOverlap();
  void GetFree();
  void JumpToFreePlace();

  void Stride(Vec3 step, bool keepToGround);
  bool TryStepping(Vec3 step);
  void Slide(Vec3 step);
  void Settle(float maxDrop);
  void Fall(float height);

  Capsule start;
  float stepHeight;
  float minGroundNormalY;
  std::vector<const Shape*> solids;
  std::size_t goneRound;
  std::vector<Convex> pieces;
  /// How many of `pieces`, from the first, belong to the solids that it goes round.
  std::size_t piecesGoneRound = 0;
  Vec3 offset = kZero;
  /// The point that it stands on.
  std::optional<Vec3> support;
};

}  // namespace engine::physics
