#include "world/maps/screen_ui_trace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "creatures/ai/enemy_ai.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "framework/config/path_data.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/calculate_utils.h"
#include "world/display/screen_room.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Box2;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Rect;

/// The shares of the screen's width and height that a trace stays between.
constexpr float kScreenMinScale = 0.2F;
constexpr float kScreenMaxScale = 0.8F;
/// Within so many pixels of its target a trace needs no arrow.
constexpr float kOnTargetPixels = 15;
/// A place so near the frame's edge, in units of the screen's canvas, counts as within it.
constexpr float kOnFrameUnits = 0.5F;
/// A target this near the player, in metres, is at or about his reach, where it is outlined and its button shows.
constexpr float kNearMetres = 2.5F;
/// How often a trace is cleared again for the way that its arrow turned to on the move.
constexpr int kClearingRounds = 3;

Box2 Union(const Box2& a, const Box2& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Where a marker, whose box about its place is `shape`, stands nearest to `place` and clear of the parts of the HUD:
/// there, or beside, above or below one of them, whole on the screen. A place on the height of `band`, where that is
/// given, comes first, then one within `frame`; a crowded HUD can leave no such place.
Vec2 ClearOf(const std::vector<Box2>& keepOut, Vec2 place, const Box2& shape, const Box2& frame,
             std::optional<float> band) {
  std::vector<float> across{place.x};
  std::vector<float> upright{band.value_or(place.y)};
  for (const Box2& part : keepOut) {
    across.insert(across.end(), {part.min.x - shape.max.x, part.max.x - shape.min.x});
    upright.insert(upright.end(), {part.min.y - shape.max.y, part.max.y - shape.min.y});
  }
  const Vec2 screen = engine::ScreenSize();
  const Box2 inFrame = Grown(frame, kOnFrameUnits);
  const auto rank = [&](Vec2 at) { return (band && at.y != *band ? 2 : 0) + (inFrame.Contains(at) ? 0 : 1); };
  const auto order = [&](Vec2 at) { return std::pair(rank(at), glm::distance(at, place)); };
  // A marker is placed every frame: the places that cannot come before the best one found are passed over unweighed,
  // a column at a time where even its nearest place, at its best rank, does not.
  std::optional<Vec2> best;
  std::pair<int, float> bestOrder;
  for (const float x : across) {
    const std::pair columnBest(inFrame.Contains({x, inFrame.min.y}) ? 0 : 1, glm::distance(Vec2(x, place.y), place));
    if (best && columnBest >= bestOrder) continue;
    for (const float y : upright) {
      const Vec2 at{x, y};
      const Box2 marker = Moved(shape, at);
      if (glm::any(glm::lessThan(marker.min, Vec2(0))) || glm::any(glm::greaterThan(marker.max, screen))) continue;
      const std::pair atOrder = order(at);
      if (best && atOrder >= bestOrder) continue;
      if (std::ranges::none_of(keepOut, [&](const Box2& part) { return Overlap(marker, part); })) {
        // Nothing comes before a clear place of the first rank at no distance, where most markers stand.
        if (atOrder == std::pair(0, 0.0F)) return at;
        best = at;
        bestOrder = atOrder;
      }
    }
  }
  return best.value_or(place);
}

}  // namespace

void ScreenUITrace::Describe(engine::Fields<ScreenUITrace>& fields) {
  fields.Add("arrow", &ScreenUITrace::arrow)
      .Add("arrowTip", &ScreenUITrace::arrowTip)
      .Add("disText", &ScreenUITrace::disText);
}

void ScreenUITrace::Init(engine::Node& target, engine::Camera& camera) {
  targetSprite3D = &target;
  playerCamera = &camera;
  OnAfterFrame();
}

void ScreenUITrace::PointAt(Vec3 seen, bool isBehind) {
  arrow->SetActive(isBehind || glm::distance(Vec2(seen), Vec2(GetNode().Position())) >= kOnTargetPixels);
  arrow->SetEuler(CalculateUtils::Look2DTargetAngle(GetNode(), seen) + Vec3(0, 0, isBehind ? 180 : 0));
}

std::vector<Box2> ScreenUITrace::StoryWindow() {
  std::vector<Box2> parts;
  const engine::Node* story = UIManager::instance ? UI().GetExistUIPanel(PathData::DialogPanel) : nullptr;
  if (!story || !story->IsActiveInScene()) return parts;
  for (const std::string_view part : {"window", "window/narrator"}) {
    const engine::Node* node = story->Find(part);
    if (const auto* rect = node ? node->Get<Rect>() : nullptr) parts.push_back(rect->ScreenBox());
  }
  return parts;
}

void ScreenUITrace::OnAfterFrame() {
  if (!targetSprite3D || !playerCamera) return;
  const Vec2 screen = engine::ScreenSize();
  const Vec3 seen = playerCamera->WorldToScreen(targetSprite3D->Position());
  // What lies behind the camera is projected mirrored.
  const bool isBehind = seen.z < 0;
  const Vec2 wanted = isBehind ? Vec2(kScreenMaxScale * screen.x - seen.x, 0) : Vec2(seen);
  const Box2 frame{screen * kScreenMinScale, screen * kScreenMaxScale};
  Vec2 place = glm::clamp(wanted, frame.min, frame.max);
  auto& label = disText->GetNode().Require<Rect>();
  const auto placeAt = [&](Vec2 at) {
    place = at;
    GetNode().SetPosition({place, 0});
    // The distance keeps to the side that faces the middle of the screen, away from the arrow, which points out
    // toward the edge.
    const Vec2 side = label.AnchoredPosition();
    label.SetAnchoredPosition({side.x, std::abs(side.y) * (place.y < screen.y / 2 ? 1.0F : -1.0F)});
    PointAt(seen, isBehind);
  };
  const auto markerBox = [&] {
    Box2 shape = Union(GetNode().Require<Rect>().ScreenBox(), label.ScreenBox());
    return arrow->IsActiveSelf() ? Union(shape, arrowTip->ScreenBox()) : shape;
  };
  placeAt(place);

  const float metres = glm::distance(ThePlayer().GetNode().Position(), targetSprite3D->Position());
  disText->SetText(fmt::format("{}m", static_cast<int>(metres)));

  // A target within a step or two is marked on its own top, over its outline, even where that overlaps the player:
  // moved further off, the marker would seem to mark whatever lies there instead. It stands over the target's foot,
  // the trunk of a tree whose crown spreads to one side. A creature is marked over its head at any distance, as its
  // name is, so that the marker never hides the face of what it shows.
  const bool isNear = !isBehind && metres <= kNearMetres;
  const bool isCreature = targetSprite3D->GetInParents<EnemyAI>() != nullptr;
  const auto top = isNear || (isCreature && !isBehind) ? ScreenBoxOfBody(*targetSprite3D, *playerCamera) : std::nullopt;
  if (top) {
    placeAt({std::clamp(seen.x, top->min.x, top->max.x), top->max.y});
    placeAt(glm::clamp(place + Vec2(0, place.y - markerBox().min.y), frame.min, frame.max));
  }
  // Where the frame leaves room, marker, arrow and distance keep clear of the HUD, and of the player himself, whom a
  // farther target just behind him would put them on; the band of what lies behind keeps its height. The arrow turns
  // as the marker moves, so the marker is cleared again for its new heading.
  std::vector<Box2> keepOut = HudKeepOut(kMarkerRoom);
  const std::optional<float> band = isBehind ? std::optional(frame.min.y) : std::nullopt;
  if (const auto body = isNear ? std::nullopt : ScreenBoxOfBody(ThePlayer().GetNode(), *playerCamera)) {
    keepOut.push_back(Grown(*body));
    // Nor does it stand on his needs over his head.
    for (const Box2& need : Hud().NeedsOverHead()) keepOut.push_back(Grown(need));
  }
  // A story's lines are read over the world, often telling where to go: the marker of that place stands clear of them.
  for (const Box2& part : StoryWindow()) keepOut.push_back(Grown(part));
  for (int round = 0; round < kClearingRounds; ++round) {
    const Vec2 cleared = ClearOf(keepOut, place, Moved(markerBox(), -place), frame, band);
    if (cleared == place) break;
    placeAt(cleared);
  }
}

}  // namespace game
