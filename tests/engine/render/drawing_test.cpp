/*
 * Draws small scenes and reads the pictures back to check what the camera sees. The fixture sets
 * up one main camera over a black background; tests add models, change them and ask for the colour
 * at a point in the world. Each such question captures a new picture, so the counts of the last
 * frame, such as draw calls and triangles, belong to the capture just before them. Other tests
 * count the frames drawn while frames run, or check projection and picture files without asking
 * for a colour.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A full byte of 255 divided by 255 gives exactly 1, so pure colours can be compared with
// EXPECT_EQ, while mixed ones need IsNear.
constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};

class Drawing : public EngineTest {
 protected:
  /// The colour that is drawn where the camera sees `point`.
  Vec3 ColorAt(Vec3 point) {
    const Image picture = runtime->Capture();
    const IVec2 pixel = camera.WorldToScreen(point);
    // Screen points count rows from the bottom and the picture from the top: in a picture 720
    // high, y = 540 is row 720 - 1 - 540 = 179.
    const std::uint8_t* bytes = picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0F;
  }

  // The doubled braces are how fmt writes single ones. The node stays in the world, so later
  // captures in the same test show it too.
  static MeshRenderer& Put(std::string_view model, Vec3 position) {
    Node& node = Make("Thing", fmt::format("MeshRenderer: {{model: Drawing/{}}}", model));
    node.SetPosition(position);
    return node.Require<MeshRenderer>();
  }

  // Made with the fixture, before the body of a test runs, so there is a camera for every capture.
  // The black background is why an empty spot reads as kZero.
  Camera& camera =
      Make("Eye",
           "{tag: MainCamera, Camera: {background: '#000000'}, OutlineEffect: {color: '#00ff00', widthPixels: 8}}")
          .Require<Camera>();
};

TEST_F(Drawing, TheCameraProjectsPointsAndCastsRaysBackThroughThem) {
  camera.fieldOfView = 90;
  // Turned by 90 degrees, the camera looks along +x, and (11, 7, -2) lies 10 ahead, 5 up and 5 to
  // the right. With 90 degrees of view, half the height, 360 pixels, spans 10 units at that depth,
  // so the point lands 180 pixels from the centre (640, 360) both ways: (820, 540).
  camera.GetNode().SetLocal({{1, 2, 3}, FromEuler({0, 90, 0})});
  EXPECT_EQ(Camera::Main(), &camera);
  EXPECT_THAT(camera.WorldToScreen({11, 7, -2}), IsNear(Vec3(820, 540, 10), 0.01F));
  EXPECT_LT(camera.WorldToViewport({-5, 2, 3}).z, 0);
  EXPECT_THAT(camera.ScreenPointToRay({820, 540}).direction, IsNear(glm::normalize(Vec3(10, 5, -5)), 0.001F));
}

TEST_F(Drawing, ThePictureFollowsPlaceMaterialLayerAndScale) {
  const Vec3 spot(6, 4, 20);
  MeshRenderer& tower = Put("Tower", {0, 0, -20});
  EXPECT_EQ(ColorAt(spot), kZero);
  tower.GetNode().SetPosition(spot);
  EXPECT_EQ(ColorAt(spot), kRed);
  Renderer::Current().SetRenderScale(0.5F);
  EXPECT_EQ(ColorAt(spot), kRed);

  // The twin uses the same model, so a change that leaked from one renderer's material into the
  // other's would show in its colour.
  const MeshRenderer& twin = Put("Tower", spot * Vec3(-1, 1, 1));
  tower.GetMaterial().SetBlend(Material::Blend::Alpha);
  tower.GetMaterial().color.a = 0.5F;
  EXPECT_THAT(ColorAt(spot), IsNear(kRed / 2.0F, 0.01F));
  EXPECT_EQ(ColorAt(twin.GetNode().Position()), kRed);

  tower.GetNode().SetLayer(Layer::Named("Detail"));
  // The spot is about 21 units away, the root of 36 + 16 + 400, and so lies beyond this limit.
  camera.layerDistances[Layer::Named("Detail").index] = 10;
  EXPECT_EQ(ColorAt(spot), kZero);
}

TEST_F(Drawing, AFadedThingShowsOnlyItsNearestFaceAndWhatLiesBeyondIt) {
  const Vec3 spot(0, 0, 20);
  const auto fade = [](MeshRenderer& renderer) {
    renderer.GetMaterial().SetBlend(Material::Blend::Alpha);
    renderer.GetMaterial().color.a = 0.5F;
  };
  MeshRenderer& nest = Put("Nest", spot);
  EXPECT_EQ(ColorAt(spot), kBlue);
  fade(nest);
  EXPECT_THAT(ColorAt(spot), IsNear(kBlue / 2.0F, 0.01F));
  nest.GetNode().SetActive(false);

  // The red tower stands within the blue shell and is drawn first, being further off. As parts of one body it is
  // hidden; as a thing of its own it shows through.
  MeshRenderer& shell = Put("Shell", spot);
  MeshRenderer& core = Put("Tower", spot + Vec3(0, 0, 1));
  fade(shell);
  fade(core);
  // As two things, the core first leaves red / 2 on the black; the shell then keeps half of that
  // and adds half of its blue, which makes blue / 2 + red / 4. As one body the core adds nothing.
  for (const auto& [isOneBody, seen] : {std::pair{true, kBlue / 2.0F}, std::pair{false, kBlue / 2.0F + kRed / 4.0F}}) {
    for (MeshRenderer* part : {&shell, &core}) part->SetBody(isOneBody ? &shell.GetNode() : nullptr);
    EXPECT_THAT(ColorAt(spot), IsNear(seen, 0.01F)) << (isOneBody ? "one body" : "two things");
  }
}

TEST_F(Drawing, DistantThingsShareADrawCallYetStillMoveChangeAndVanishOneByOne) {
  std::vector<MeshRenderer*> towers;
  for (const float x : {4.0F, 10.0F, 16.0F, 22.0F}) towers.push_back(&Put("Tower", {x, 0, 110}));
  EXPECT_EQ(ColorAt({4, 0, 110}), kRed);
  EXPECT_EQ(Renderer::Current().LastFrame().drawCalls, 1);

  towers[0]->GetNode().SetActive(false);
  towers[1]->GetNode().SetPosition({10, 20, 110});
  towers[2]->GetMaterial().color = {0.2F, 0, 0};
  EXPECT_EQ(ColorAt({4, 0, 110}), kZero);
  EXPECT_EQ(ColorAt({10, 0, 110}), kZero);
  EXPECT_EQ(ColorAt({10, 20, 110}), kRed);
  EXPECT_THAT(ColorAt({16, 0, 110}), IsNear(kRed * 0.2F, 0.01F));
  EXPECT_EQ(ColorAt({22, 0, 110}), kRed);
}

TEST_F(Drawing, AFrameJoinsFewDistantBatchesAndDrawsTheRestOneByOne) {
  for (int i = 0; i < 8; ++i) Put("Dome", {4 + 3 * i, 0, 110});
  for (const float x : {36.0F, 44.0F}) Put("Tower", {x, 0, 110});
  // The domes' batch takes the first frame's whole share: the towers of the next square wait, drawn one by one.
  EXPECT_EQ(ColorAt({44, 0, 110}), kRed);
  // One call for the eight joined domes and one for each tower. By the next frame the towers are
  // joined as well, which leaves two calls.
  EXPECT_EQ(Renderer::Current().LastFrame().drawCalls, 3);
  EXPECT_EQ(ColorAt({44, 0, 110}), kRed);
  EXPECT_EQ(Renderer::Current().LastFrame().drawCalls, 2);
}

TEST_F(Drawing, APictureAtRestIsDrawnAtTheRestingRateAndAnyOtherChangeInTheFrameItHappens) {
  Renderer& renderer = Renderer::Current();
  runtime->SetDrawing(true);
  renderer.SetRestingRate(15);
  MeshRenderer& tower = Put("Tower", {0, 0, 20});
  Node& label = Make("label", "{Rect: {size: [100, 40]}, Image: {color: '#ffffff'}}", &Make("Canvas", "Canvas: {}"));
  const auto drawn = [&](int frames) {
    const auto before = renderer.FramesDrawn();
    RunFrames(frames);
    return renderer.FramesDrawn() - before;
  };
  EXPECT_EQ(drawn(1), 1);
  EXPECT_EQ(drawn(60), 15);

  // The tower is moved and recoloured before it is switched off, since changing an inactive thing
  // need not alter the picture.
  const std::vector<std::function<void()>> changes = {
      [&] {
        tower.GetNode().SetPosition({1, 0, 20});
      },
      [&] {
        tower.GetMaterial().color = {0, 0, 1};
      },
      [&] { tower.GetNode().SetActive(false); },
      [&] {
        camera.GetNode().SetPosition({0, 1, 0});
      },
      [&] {
        label.SetPosition({10, 0, 0});
      },
      [&] { renderer.SetShadows(false); },
      [&] {
        Platform::Current().SetScreenSize({640, 480});
      },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    RunFrames(1);
    changes[i]();
    EXPECT_EQ(drawn(1), 1) << "change " << i;
  }
  // A rate of 0 ends the saving: ten frames at rest are ten drawn frames, where a rate of 15 drew
  // one in four.
  renderer.SetRestingRate(0);
  EXPECT_EQ(drawn(10), 10);
}

TEST_F(Drawing, AScreenHiddenBehindAnOpaquePlainPictureDrawsNoCamera) {
  Put("Tower", {0, 0, 20});
  Node& canvas = Make("Canvas", "Canvas: {}");
  const auto triangles = [&] {
    runtime->Capture();
    return Renderer::Current().LastFrame().triangles;
  };
  const auto alone = triangles();
  struct Cover {
    const char* picture;
    bool hides;
  };
  // Only an opaque cover that reaches every edge hides the world. A margin of -40 goes past the
  // edges and still hides it; a half transparent colour, a strip of 40 left free at one side or a
  // small picture does not.
  for (const auto& [picture, hides] : {
           Cover{"{Rect: {anchor: Fill}, Image: {color: '#204080'}}", true},
           Cover{"{Rect: {anchor: Fill, margin: -40}, Image: {color: '#204080'}}", true},
           Cover{"{Rect: {anchor: Fill}, Image: {color: '#20408080'}}", false},
           Cover{"{Rect: {anchor: Fill, margin: [0, 0, 40, 0]}, Image: {color: '#204080'}}", false},
           Cover{"{Rect: {size: [100, 40]}, Image: {color: '#204080'}}", false},
       }) {
    Node& cover = Make("Cover", picture, &canvas);
    // A cover brings triangles of its own, so the count drops below that of the bare scene only
    // when the world behind it is skipped.
    EXPECT_EQ(triangles() < alone, hides) << picture;
    cover.DestroyNow();
  }
}

TEST_F(Drawing, TheSunOfHighestPriorityThrowsShadowsThatCanBeSwitchedOff) {
  camera.GetNode().SetLocal({{0, 4, -8}, FromEuler({25, 0, 0})});
  Make("Cave",
       "{rotation: [80, 0, 0], Sun: {priority: 1, sunlight: '#ff0000', skyLight: '#000000', groundLight: '#000000'}}");
  Make("Day", "{rotation: [80, 0, 0], Sun: {}}");
  Put("Cube", {0, -0.5F, 0}).GetNode().SetLocalScale({20, 1, 20});
  Put("Cube", {0, 2, 0});
  // At a pitch of 80 degrees light moves about 0.176 forwards for each unit it falls, so the
  // shadow of a cube centred 2 above the ground has its middle at z = 2 * 0.176 = 0.35.
  const Vec3 below(0, 0, 0.35F);
  EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(kRed, 0.05F));
  EXPECT_THAT(ColorAt(below), IsNear(kZero, 0.05F));
  Renderer::Current().SetShadows(false);
  EXPECT_THAT(ColorAt(below), IsNear(kRed, 0.05F));
}

TEST_F(Drawing, AnOutlineSurroundsARegisteredThingUntilItIsHidden) {
  auto& marker = Put("Tower", {0, 0, 11.5F}).GetNode().Add<OutlineMarker>();
  camera.GetNode().Require<OutlineEffect>().Register(marker);
  const Vec3 justBeside(1.56F, 0, 10);
  EXPECT_EQ(ColorAt(justBeside), kGreen);
  EXPECT_EQ(ColorAt({0, 0, 10}), kRed);
  marker.hidden = true;
  EXPECT_EQ(ColorAt(justBeside), kZero);
}

TEST_F(Drawing, AMarkerWithAColourOfItsOwnIsOutlinedInItBesideOneInTheEffectsColour) {
  auto& effect = camera.GetNode().Require<OutlineEffect>();
  // One tower above the other; each point lies just beside one, where the camera sees it level with its middle.
  auto& plain = Put("Tower", {0, 0, 11.5F}).GetNode().Add<OutlineMarker>();
  auto& own = Put("Tower", {0, 4, 11.5F}).GetNode().Add<OutlineMarker>();
  const Vec3 besidePlain(1.56F, 0, 10);
  // The upper tower's middle is 4 up at a depth of 11.5; the same line of sight is 4 * 10 / 11.5 =
  // 3.48 up at a depth of 10.
  const Vec3 besideOwn(1.56F, 4 * 10 / 11.5F, 10);
  own.color = Color{0, 0, 1, 1};
  effect.Register(plain);
  effect.Register(own);
  EXPECT_EQ(ColorAt(besidePlain), kGreen);
  EXPECT_EQ(ColorAt(besideOwn), kBlue);
  own.color.reset();
  EXPECT_EQ(ColorAt(besideOwn), kGreen);
}

TEST_F(Drawing, PaintOnTheGroundEndsAtItsOwnEdgeRatherThanAtAFacet) {
  Make("Land", "Terrain: {landscape: Drawing/Mesa}");
  camera.GetNode().SetLocal({{40, 28, 40}, FromEuler({90, 0, 0})});
  // The directions are 120 degrees apart, and in each the paint must end between 4.6 and 5.2 from
  // the middle.
  for (const float yaw : {10.0F, 130.0F, 250.0F}) {
    const Vec3 outwards = AngleAxis(yaw, kUp) * kForward;
    EXPECT_EQ(ColorAt(Vec3(40, 8, 40) + outwards * 4.6F), kBlue);
    EXPECT_EQ(ColorAt(Vec3(40, 8, 40) + outwards * 5.2F), kGreen);
  }
}

// A label in the world stays readable over the particles about it, as the stars that circle a fainted creature's head,
// whichever of the two came into the world first.
TEST_F(Drawing, WordsInTheWorldStayOverTheParticlesAboutThem) {
  // The label is 200 * 0.01 = 2 units wide at a depth of 10. The stars are 4 wide at a depth of 9,
  // so by depth alone they would cover it.
  const Vec3 spot(0, 0, 10);
  for (const bool isLabelFirst : {true, false}) {
    SCOPED_TRACE(isLabelFirst ? "the label first" : "the stars first");
    const auto label = [&] {
      return &Make("label",
                   "{position: [0, 0, 10], scale: 0.01, Canvas: {space: World, depthTested: false}, "
                   "Rect: {size: [200, 200]}, Image: {color: '#ff0000'}}");
    };
    const auto stars = [&] {
      return &Make("stars",
                   "{position: [0, 0, 9], ParticleEmitter: {loop: true, burst: 20, rate: 20, life: 5, "
                   "speed: 0, spread: 0, size: 4, colors: ['#0000ff']}}");
    };
    Node* first = isLabelFirst ? label() : stars();
    RunFrames(2);
    Node* second = isLabelFirst ? stars() : label();
    RunFrames(5);
    EXPECT_EQ(ColorAt(spot), kRed);
    first->DestroyNow();
    second->DestroyNow();
    RunFrames(1);
  }
}

TEST_F(Drawing, ASavedPictureIsReadBackButNotADamagedOrOversizedOne) {
  Image picture = Image::Blank({20, 3});
  std::ranges::copy(std::array<std::uint8_t, 4>{10, 20, 30, 40}, picture.At(19, 0));
  ASSERT_TRUE(picture.SavePng(dataFolder.Path() / "picture.png"));
  std::ostringstream bytes;
  bytes << std::ifstream(dataFolder.Path() / "picture.png", std::ios::binary).rdbuf();

  EXPECT_EQ(Image::Decode(bytes.str()).value().pixels, picture.pixels);
  // The limit of 19 is one less than the picture's width of 20.
  EXPECT_FALSE(Image::Decode(bytes.str(), 19));
  for (const std::string& damaged : {bytes.str().substr(0, 40), std::string("\xFF\xD8\xFF"), std::string("<html>")}) {
    EXPECT_FALSE(Image::Decode(damaged));
  }
}

}  // namespace
}  // namespace engine
