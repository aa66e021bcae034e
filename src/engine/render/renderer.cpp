/*
 * Decides in each drawing phase whether a new picture is needed, and if so draws it. `Run` gathers
 * the screen quads first, as `IsDue` compares them with those last drawn. `DrawInto` then draws
 * the cameras that have a target, the cameras on the screen, and the screen quads on top.
 * `DrawCamera` fills one draw list per camera and passes it through shadows, solid things, sky,
 * see-through things and outlines, in that order, before the quads in the world.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <span>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/painter.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/projector.h"
#include "engine/render/render_scene.h"

namespace engine {
namespace {

constexpr float kLeastRenderScale = 0.25F;
/// How far ahead of the camera the middle of the shadows' circle lies, in its radii.
constexpr float kShadowLead = 0.7F;

View ShadowView(const Camera& camera, const Sun& sun) {
  const Node& node = camera.GetNode();
  // With a shadow radius of 50 the centre lies 35 ahead, so shadows reach 85 forwards and still 15
  // behind the camera.
  const Sphere reach{node.Position() + node.Forward() * kShadowLead * sun.shadowRadius, sun.shadowRadius};
  return View::OfLight(sun.GetNode().Forward(), reach, kShadowMapPixels);
}

std::vector<const Lamp*> NearestLamps(const DrawList& list, float farthest) {
  const auto distance = [&](const Lamp* lamp) { return glm::distance(lamp->GetNode().Position(), list.view.eye); };
  std::vector<const Lamp*> lamps;
  for (const Lamp* lamp : RenderScene::Current().lamps) {
    const Node& node = lamp->GetNode();
    if (!list.camera.layers.Has(node.GetLayer()) || distance(lamp) > farthest) continue;
    // Lamps whose light does not touch the view are dropped before the count is cut, so they take
    // no place from visible ones.
    if (list.view.Touches({node.Position(), lamp->range})) lamps.push_back(lamp);
  }
  std::ranges::sort(lamps, {}, distance);
  if (lamps.size() > Lamp::kMostAtOnce) lamps.resize(Lamp::kMostAtOnce);
  return lamps;
}

void DrawOutlines(Painter& painter, DrawList& list) {
  const auto* effect = list.camera.GetNode().Get<OutlineEffect>();
  if (!effect || !effect->IsRunning()) return;
  // The list is reused for the outlines alone, so everything that needs its former items must have
  // been drawn before.
  list.items.clear();
  std::vector<Color> colors;
  for (MeshRenderer* renderer : effect->Outlined()) {
    const Sighting sighting = list.Sight(renderer->Reach(), renderer->GetNode().GetLayer(), false);
    if (sighting) renderer->Submit(list, sighting);
    // Fills in one colour for each item that this renderer has just added. If it added three,
    // three entries get its colour; if it was not sighted, none do.
    colors.resize(list.items.size(), effect->ColorOf(*renderer));
  }
  // The picture is 2 units wide in clip space, so 3 pixels in a width of 1200 become 6 / 1200 =
  // 0.005.
  painter.meshes.DrawOutlines(list, colors, effect->widthPixels * 2 / Vec2(list.camera.PictureSize()));
}

/// Whether one of the quads is a plain, opaque rectangle over the whole screen, so that no camera's picture shows.
bool HidesTheScreen(const std::vector<QuadBatch>& batches, IVec2 screen) {
  const Box2 whole{Vec2(0), Vec2(screen)};
  const auto covers = [&](std::span<const QuadVertex> quad) {
    const bool opaque = std::ranges::all_of(quad, [](const QuadVertex& vertex) { return vertex.color.a >= 1; });
    // A quad that goes round the screen has a corner at or beyond each of the screen's corners.
    const auto reaches = [&](Vec2 corner, Vec2 outwards) {
      return std::ranges::any_of(quad, [&](const QuadVertex& vertex) {
        // Multiplying by the outward signs makes both components positive or zero exactly when the
        // vertex lies at or beyond the corner.
        const Vec2 beyond = (Vec2(vertex.position) - corner) * outwards;
        return beyond.x >= 0 && beyond.y >= 0;
      });
    };
    return opaque && reaches(whole.min, {-1, -1}) && reaches({whole.max.x, whole.min.y}, {1, -1}) &&
           reaches(whole.max, {1, 1}) && reaches({whole.min.x, whole.max.y}, {-1, 1});
  };
  return std::ranges::any_of(batches, [&](const QuadBatch& batch) {
    // A texture, a material or additive blending could let the picture behind show through,
    // whatever the vertex colours say.
    if (batch.texture || batch.material || batch.additive) return false;
    if (batch.clip && !(batch.clip->Contains(whole.min) && batch.clip->Contains(whole.max))) return false;
    for (std::size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
      if (covers(std::span(batch.vertices).subspan(first, 4))) return true;
    }
    return false;
  });
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::SetShadows(bool on) {
  shadows = on;
  redraw = true;
}

bool Renderer::HasShadows() const { return shadows; }

void Renderer::SetRenderScale(float scale) {
  renderScale = std::clamp(scale, kLeastRenderScale, 1.0F);
  redraw = true;
}

float Renderer::RenderScale() const { return renderScale; }
void Renderer::AddQuadSource(QuadSource& source) { quadSources.push_back(&source); }
void Renderer::SetDrawing(bool draw) {
  drawing = draw;
  // While drawing is off nothing empties this queue, so it is cleared here and `Prepare` adds
  // nothing to it.
  if (!drawing) unprepared.clear();
}

void Renderer::Prepare(Asset<Texture> picture) {
  if (drawing) unprepared.push_back(std::move(picture));
}

Renderer::Statistics Renderer::LastFrame() const {
  // Before the first painter exists there is nothing to count, and the result is all defaults.
  return ownPainter ? Statistics{ownPainter->device.triangles, ownPainter->device.drawCalls} : Statistics{};
}

void Renderer::Run(Phase phase) {
  if (phase != Phase::Drawing) return;
  drewLastFrame = false;
  if (!drawing) return;
  std::vector<QuadBatch> screenQuads = CollectScreenQuads();
  if (!IsDue(screenQuads)) return;
  DrawInto(GetPainter(), true, screenQuads);
  lastScreenQuads = std::move(screenQuads);
  lastDrawnAt = RealTime();
  drewLastFrame = true;
  ++framesDrawn;
}

bool Renderer::IsDue(const std::vector<QuadBatch>& screenQuads) {
  const IVec2 screen = Platform::Current().ScreenSize();
  bool changed = RenderScene::Current().TakeChange() || std::exchange(redraw, false);
  // The exchange runs even if a change is already known, so the stored size is always that of the
  // latest check.
  changed |= std::exchange(lastScreen, screen) != screen;
  changed |= std::ranges::any_of(quadSources, &QuadSource::IsMoving);
  if (changed || restingRate <= 0) return true;
  // Half a frame early rather than a frame late, since frames come at whole periods.
  const double period = 1.0 / restingRate - 0.5 / Platform::kMaxFrameRate;
  // The quads are compared only if the wait is not over, as that means going through all their
  // vertices.
  return RealTime() - lastDrawnAt >= period || screenQuads != lastScreenQuads;
}

std::vector<QuadBatch> Renderer::CollectScreenQuads() const {
  std::vector<QuadBatch> batches;
  for (QuadSource* source : quadSources) source->CollectScreenQuads(batches);
  return batches;
}

Painter& Renderer::GetPainter() {
  if (!ownPainter) ownPainter = std::make_unique<Painter>();
  return *ownPainter;
}

void Renderer::Finish() { GetPainter().Finish(); }

Image Renderer::Capture() {
  // The time and quads of the last drawn frame are left alone, so a capture does not put off the
  // next regular frame.
  DrawInto(GetPainter(), false, CollectScreenQuads());
  return GetPainter().ReadScreen();
}

Image Renderer::Capture(const Camera& camera) {
  Painter& painter = GetPainter();
  painter.BeginFrame();
  // Draws this one camera into its own target, without the screen quads.
  painter.UseCameraView(camera.target, camera.targetSize);
  DrawCamera(painter, camera, false);
  return painter.ReadCameraView();
}

void Renderer::DrawInto(Painter& painter, bool window, const std::vector<QuadBatch>& screenQuads) {
  // A screen without size still counts as one pixel, so later divisions by it hold.
  const IVec2 screen = glm::max(Platform::Current().ScreenSize(), 1);
  // Sorts a copy, since the scene's own list keeps the order in which cameras began to run. The
  // stable sort falls back on that order between equals.
  std::vector<Camera*> cameras = RenderScene::Current().cameras;
  std::ranges::stable_sort(cameras, {}, &Camera::order);

  painter.BeginFrame();
  // About as much as one large picture; decoding it takes a good part of a frame.
  constexpr int kPreparedPixelsPerFrame = 1 << 20;
  // The budget is checked before each picture, so at least one goes through however large it is.
  // Four pictures of 512 by 512 use up a frame's share.
  for (int pixels = 0; pixels < kPreparedPixelsPerFrame && !unprepared.empty(); unprepared.pop_front()) {
    pixels += unprepared.front()->Size().x * unprepared.front()->Size().y;
    painter.device.Bind(unprepared.front());
  }
  for (const Camera* camera : cameras) {
    if (camera->target.empty()) continue;
    painter.UseCameraView(camera->target, camera->targetSize);
    DrawCamera(painter, *camera, false);
  }

  painter.UseScreen(screen, window, renderScale);
  bool drawn = false;
  // A screen hidden behind a loading picture or the like costs no more than the picture.
  const bool hidden = HidesTheScreen(screenQuads, screen);
  for (const Camera* camera : cameras) {
    // The first camera on the screen clears it; each later one is told to draw over what is there.
    if (camera->target.empty() && !hidden) DrawCamera(painter, *camera, std::exchange(drawn, true));
  }
  if (!drawn) painter.Clear(kBlack);
  painter.StretchToScreen();
  // Coming after the stretch, the screen quads are not coarsened by the render scale.
  painter.quads.DrawOnScreen(screenQuads, screen);
}

void Renderer::DrawCamera(Painter& painter, const Camera& camera, bool overlay) {
  RenderScene& scene = RenderScene::Current();
  // Without a running sun the last one still gives its sky and light, but no shadows, as
  // `withShadows` asks whether it is running.
  Sun* sun = scene.suns.empty() ? scene.lastSun.Get() : scene.suns.back();
  // A camera with a target of its own gets the studio light instead, and with it neither sky nor
  // shadows.
  if (!camera.target.empty()) sun = nullptr;
  const Atmosphere atmosphere = sun ? sun->GetAtmosphere() : Atmosphere::Studio(camera.GetNode().Rotation());
  const bool withShadows = shadows && !overlay && sun && sun->IsRunning() && sun->shadowRadius > 0;

  DrawList list(camera, atmosphere.fogEnd, withShadows ? std::optional(ShadowView(camera, *sun)) : std::nullopt);
  scene.Fill(list);

  painter.meshes.Begin(list, atmosphere, NearestLamps(list, atmosphere.fogEnd / 2), static_cast<float>(GameTime()));
  painter.meshes.DrawShadowMap(list);
  // The screen's background is made opaque, while a camera's own target keeps its alpha.
  const Color background = camera.target.empty() ? camera.background.WithAlpha(1) : camera.background;
  // An overlay passes no colour, so the picture of the cameras before it stays.
  painter.Clear(overlay ? std::nullopt : std::optional(sun ? atmosphere.fog : background));
  painter.meshes.DrawSolid(list);
  if (sun && !overlay) painter.meshes.DrawSky(sun->Sky());
  // See-through things blend with what lies behind them, so the solid ones and the sky have to be
  // there first.
  painter.meshes.DrawSeeThrough(list);
  DrawOutlines(painter, list);
  painter.device.StartPixels();

  std::vector<QuadBatch> batches;
  for (const Projector* projector : scene.projectors) {
    if (camera.layers.Has(projector->GetNode().GetLayer())) batches.push_back(projector->Cast());
  }
  // Two passes over the sources put those that ask to be last behind all others in the list, and
  // the projectors' discs come before both.
  for (const bool last : {false, true}) {
    for (QuadSource* source : quadSources) {
      if (source->IsDrawnLastInWorld() == last) source->CollectWorldQuads(camera, batches);
    }
  }
  painter.quads.DrawInWorld(batches, list.view.matrix);
}

}  // namespace engine
