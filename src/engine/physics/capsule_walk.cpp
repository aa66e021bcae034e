#include "engine/physics/capsule_walk.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

/// A long move is made in strides of this length, so that it ends alike at any frame rate.
constexpr float kStride = 0.15F;
constexpr int kMaxStrides = 200;
/// Ground that falls away by no more than this in a stride is followed.
constexpr float kMaxDescent = 0.35F;
constexpr float kFootingGap = 0.02F;
/// Shallower overlaps are left alone, or rounding would make a standing character tremble.
constexpr float kToleratedOverlap = 0.004F;
/// Deeper ones, if pushing does not end them, mean that it is caught.
constexpr float kCaughtOverlap = 0.1F;
constexpr float kNegligible = 1e-5F;
constexpr int kMaxSlides = 4;
/// Walked into a solid that is gone round nearly at its middle, a walker goes round it at no less than this share of
/// its pace rather than standing against it: the slide along a curve that would carry him round grows from nothing at
/// a dead-centre meeting.
constexpr float kLeastShareRound = 0.35F;

constexpr int kMaxPushes = 8;
constexpr float kEscapeStep = 0.25F;
constexpr int kEscapeDirections = 8;

/// Whether `along`, the slide along a solid's touching plane, falls short of `kLeastShareRound` of `step`.
bool IsNearlyHeadOn(Vec3 step, Vec3 along) { return glm::length(along) < kLeastShareRound * glm::length(step); }

/// The way round a round solid met nearly head-on, at `kLeastShareRound` of `step`, to the side that `along` leans
/// to. Along the curve's tangent it leaves the solid at once.
Vec3 RoundAbout(Vec3 step, Vec3 wall, Vec3 along) {
  const Vec3 side = glm::cross(kUp, wall);
  const float lean = glm::dot(along, side) < 0 ? -1.0F : 1.0F;
  return side * (lean * kLeastShareRound * glm::length(step));
}

}  // namespace

CapsuleWalk::CapsuleWalk(const Capsule& capsule, Limits limits, std::vector<const Shape*> solids, std::size_t goneRound)
    : start(capsule),
      stepHeight(std::max(limits.stepHeight, 0.0F)),
      minGroundNormalY(std::cos(limits.slopeDegrees * kDegToRad)),
      solids(std::move(solids)),
      goneRound(goneRound) {}

void CapsuleWalk::Move(Vec3 displacement) {
  RiseFromGround();
  GetFree();
  Focus(Swept(BoundsOf(Body()), kDown * kFootingGap));
  if (const auto below = Probe(kDown, kFootingGap); below && CanStandOn(*below)) support = below->point;

  const Vec3 across = Flat(displacement);
  const float length = glm::length(across);
  const int strides = length < kNegligible ? 0 : static_cast<int>(std::min<float>(length / kStride + 1, kMaxStrides));
  for (int i = 0; i < strides; ++i) Stride(across / static_cast<float>(strides), displacement.y <= 0);

  if (displacement.y > 0) {
    Focus(Swept(BoundsOf(Body()), kUp * displacement.y));
    Advance(kUp, displacement.y);
    support.reset();
  } else if (!support) {
    Fall(-displacement.y);
  }
}

void CapsuleWalk::Focus(const Bounds& area) {
  pieces.clear();
  piecesGoneRound = 0;
  for (std::size_t i = 0; i < solids.size(); ++i) {
    solids[i]->CollectPieces(area, pieces);
    if (i < goneRound) piecesGoneRound = pieces.size();
  }
}

std::optional<Touch> CapsuleWalk::Probe(Vec3 direction, float length, const Convex** touched) const {
  std::optional<Touch> nearest;
  for (const Convex& piece : pieces) {
    if (KeepNearer(nearest, Sweep(piece, Body(), direction, length)) && touched) *touched = &piece;
  }
  return nearest;
}

std::optional<Touch> CapsuleWalk::Advance(Vec3 direction, float length, const Convex** touched) {
  const auto touch = Probe(direction, length, touched);
  offset += direction * (touch ? touch->distance : length);
  return touch;
}

bool CapsuleWalk::CanStandOn(const Touch& touch) const {
  if (touch.normal.y >= minGroundNormalY) return true;
  // On the edge of a step the capsule's round foot gives a steep normal; the tread just behind the edge decides.
  constexpr float kInset = 0.02F;
  constexpr float kHeight = 0.05F;
  const Ray down{touch.point - Normalized(Flat(touch.normal)) * kInset + kUp * kHeight, kDown};
  std::optional<Touch> tread;
  for (const Convex& piece : pieces) {
    if (Nearest(piece, {down.origin, down.origin, 0}).distance < 0) return false;
    KeepNearer(tread, Cast(piece, down, 2 * kHeight));
  }
  return tread && tread->normal.y >= minGroundNormalY;
}

void CapsuleWalk::RiseFromGround() {
  for (const Shape* solid : solids) {
    const Vec3 feet = Body().a + kDown * start.radius;
    const float depth = solid->GroundHeight(feet).value_or(feet.y) - feet.y;
    if (depth > kToleratedOverlap) offset.y += depth;
  }
}

std::optional<Touch> CapsuleWalk::DeepestOverlap() {
  Focus(BoundsOf(Body()));
  std::optional<Touch> deepest;
  for (const Convex& piece : pieces) {
    const Touch touch = Nearest(piece, Body());
    if (touch.distance < -kToleratedOverlap && !IsFromBehind(piece, touch)) KeepNearer(deepest, touch);
  }
  return deepest;
}

void CapsuleWalk::GetFree() {
  const Vec3 original = offset;
  auto overlap = DeepestOverlap();
  for (int i = 0; overlap && i < kMaxPushes; ++i) {
    // Ground lifts it straight up, so that it does not creep downhill.
    const bool ground = overlap->normal.y >= minGroundNormalY;
    offset -= (ground ? kUp / overlap->normal.y : overlap->normal) * overlap->distance;
    RiseFromGround();
    overlap = DeepestOverlap();
  }
  const bool pushedUnder = offset.y < original.y - start.radius;
  if (!pushedUnder && (!overlap || overlap->distance > -kCaughtOverlap)) return;
  offset = original;
  JumpToFreePlace();
}

void CapsuleWalk::JumpToFreePlace() {
  const Vec3 original = offset;
  const auto isFreeAt = [&](Vec3 jump) {
    offset = original + jump;
    RiseFromGround();
    const auto overlap = DeepestOverlap();
    return !overlap || overlap->distance > -kCaughtOverlap;
  };
  for (int ring = 1; ring <= static_cast<int>(kLookAround / kEscapeStep); ++ring) {
    const float distance = kEscapeStep * static_cast<float>(ring);
    if (isFreeAt(kUp * distance)) return;
    for (int i = 0; i < kEscapeDirections; ++i) {
      if (isFreeAt(AngleAxis(360.0F * static_cast<float>(i) / kEscapeDirections, kUp) * kForward * distance)) return;
    }
  }
  // Deep inside something large: work upwards, move by move.
  offset = original + kUp * kEscapeStep;
}

void CapsuleWalk::Stride(Vec3 step, bool keepToGround) {
  const float length = glm::length(step);
  Focus(Grown(BoundsOf(Body()), {length, std::max(stepHeight, kMaxDescent) + length, length}));
  const bool onGround = support && keepToGround;
  if (onGround && TryStepping(step)) return;
  Slide(step);
  Settle(onGround ? kMaxDescent : 0);
}

/// Lifts the foot, moves on and puts it down; undone unless that ends on ground within a step's height.
bool CapsuleWalk::TryStepping(Vec3 step) {
  const Vec3 original = offset;
  Advance(kUp, stepHeight);
  Slide(step);
  const auto landing = Advance(kDown, offset.y - original.y + kMaxDescent);
  if (landing && landing->point.y <= support->y + stepHeight + kFootingGap && CanStandOn(*landing)) {
    support = landing->point;
    return true;
  }
  offset = original;
  return false;
}

void CapsuleWalk::Slide(Vec3 step) {
  const Vec3 wanted = step;
  bool isRoundingAbout = false;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float length = glm::length(step);
    // Turning back against the wanted way is what makes a character shake in a corner. The way round a round solid
    // is square to it.
    if (length < kNegligible || (glm::dot(step, wanted) <= 0 && !isRoundingAbout)) return;
    const Convex* touched = nullptr;
    const auto touch = Advance(step / length, length, &touched);
    if (!touch) return;
    step *= 1 - touch->distance / length;
    if (touch->normal.y >= minGroundNormalY) {
      step.y -= glm::dot(step, touch->normal) / touch->normal.y;
    } else {
      const Vec3 wall = Normalized(Flat(touch->normal));
      const Vec3 along = Flat(step) - wall * glm::dot(step, wall);
      const bool isGoneRound = touched && touched < pieces.data() + piecesGoneRound;
      isRoundingAbout = isGoneRound && !isRoundingAbout && IsNearlyHeadOn(Flat(step), along);
      step = isRoundingAbout ? RoundAbout(Flat(step), wall, along) : along;
    }
  }
}

void CapsuleWalk::Settle(float maxDrop) {
  support.reset();
  const auto below = Probe(kDown, maxDrop);
  if (!below || !CanStandOn(*below)) return;
  offset.y -= below->distance;
  support = below->point;
}

void CapsuleWalk::Fall(float height) {
  std::optional<Vec3> lastSlope;
  Vec3 direction = kDown;
  for (int i = 0; i < kMaxSlides && height > 0; ++i) {
    Focus(Swept(BoundsOf(Body()), direction * height));
    const auto touch = Advance(direction, height);
    if (!touch) return;
    height -= touch->distance;

    // Down a steep face, or down the gully between two. A level gully, or a pit, carries it.
    const Vec3 gully = lastSlope ? Normalized(glm::cross(*lastSlope, touch->normal)) : kZero;
    const bool inGully = gully != kZero && glm::dot(*lastSlope, touch->normal) < 0.9F;
    const Vec3 downhill = inGully ? gully * -gully.y : kDown + touch->normal * touch->normal.y;
    const bool wedged = inGully && 1 - gully.y * gully.y >= minGroundNormalY * minGroundNormalY;
    if (wedged || CanStandOn(*touch)) {
      support = touch->point;
      return;
    }
    direction = Normalized(downhill);
    lastSlope = touch->normal;
    height = std::min(height, kLookAround);
  }
}

}  // namespace engine::physics
