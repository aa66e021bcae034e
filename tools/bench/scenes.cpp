/*
 * Builds the scenes that the benchmarks play and times them frame by frame. Most write a prepared
 * save into a temporary folder, start a game from it, bring the player to the place in question
 * and hand over to a shared measurement, which swipes the camera round first without drawing and
 * then with it. The transitions look for the longest single frame instead, and the saving
 * benchmark needs no game at all.
 */
#include "bench/benchmarks.h"
#include "bench/game.h"
#include "bench/timing.h"
#include "crafting/building/build_data.h"
#include "creatures/mounts/mount_save_data.h"
#include "engine/nav/navigation.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/prop_data.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/player.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace bench {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
using game::PropID;
using game::SaveModuleData;
using playtest::Player;

constexpr int kFrames = 600;

/// Huts of a foundation, three walls and a roof, in rows south of where the player starts.
void AddPieces(SaveModuleData& save, int count) {
  struct Piece {
    const char* name;
    Vec3 offset;
    float yaw;
  };
  // Offsets are from the hut's own origin and are added to its place in the grid. Roof_Metal lies
  // at the bottom here and Floor_Wood on top, at 3.3.
  constexpr Piece kHut[] = {{"Roof_Metal", {0, 0, 0}, 0},
                            {"Wall_Wood", {-1.5, 0.3, 0}, 90},
                            {"Doorway_Wood", {0, 0.3, 1.5}, 0},
                            {"Window Frame_Wood", {0, 0.3, -1.5}, 0},
                            {"Floor_Wood", {0, 3.3, 0}, 0}};
  constexpr int kHutsInRow = 8;
  // The count is of pieces, not huts: 200 pieces make 40 huts in 5 rows.
  for (int i = 0; i < count; ++i) {
    const int hut = i / std::ssize(kHut);
    const Piece& piece = kHut[i % std::size(kHut)];
    const auto& record = save.buildData.emplace_back(std::make_shared<game::BuildData>());
    record->name = piece.name;
    // The integer divisions pick hut and row. Piece 47 is the doorway of hut 9, which stands
    // second in the second row at (231, 1, 255), so the doorway goes to (231, 1.3, 256.5).
    record->SetPlace(Vec3(228 + hut % kHutsInRow * 3, 1, 258 - hut / kHutsInRow * 3) + piece.offset, {0, piece.yaw, 0});
  }
}

/// Times frames while a finger swipes the camera round.
Frames Circle(Player& player, int& mostTriangles) {
  // The 600 frames hold 12 whole swipes, so the last one ends with the finger lifted. Each swipe
  // runs from x 440 to 832, as 49 steps of 8 pixels follow the first touch.
  constexpr int kSwipeFrames = 50;
  constexpr Vec2 kSwipeStart{440, 420};
  constexpr Vec2 kSwipeStep{8, 0};
  Frames frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    const int step = frame % kSwipeFrames;
    const auto phase = step == 0 ? TouchPhase::Began : step == kSwipeFrames - 1 ? TouchPhase::Ended : TouchPhase::Moved;
    frames.Time([&] { player.Touch(phase, 0, kSwipeStart + kSwipeStep * static_cast<float>(step)); });
    mostTriangles = std::max(mostTriangles, engine::Renderer::Current().LastFrame().triangles);
  }
  return frames;
}

// The undrawn pass has to come first, since drawing stays on once it is set. The half second after
// that keeps the first drawn frames out of the figures. The triangle count is a maximum carried
// through both passes.
void MeasureScene(std::string_view name, Player& player) {
  player.Wait(4);
  int triangles = 0;
  Report(fmt::format("{}: frame without drawing, mean", name), Milliseconds(Circle(player, triangles).Mean()), "1 ms");
  player.GetRuntime().SetDrawing(true);
  player.Wait(0.5);
  const Frames drawn = Circle(player, triangles);
  Report(fmt::format("{}: frame, median", name), Milliseconds(drawn.Percentile(0.5)), "16 ms");
  Report(fmt::format("{}: frame, 99th percentile", name), Milliseconds(drawn.Percentile(0.99)), "22 ms");
  Report(fmt::format("{}: most triangles in a frame", name), std::to_string(triangles), "about 80000");
}

/// The longest of the frames in which `begin` runs and its effects play out.
double LongestFrame(Player& player, const std::function<void()>& begin, int count) {
  // What is begun and the step after it count as one frame, so a count of 25 means that frame and
  // 24 plain ones. The percentile of 1 is the slowest of them.
  Frames frames;
  frames.Time([&] {
    begin();
    player.Step();
  });
  while (--count > 0) frames.Time([&] { player.Step(); });
  return frames.Percentile(1);
}

}  // namespace

SaveModuleData Veteran() {
  SaveModuleData save;
  save.guideStep = 13;
  save.everyDayMissionList = {2};
  save.achievementMissionList = {0};
  save.hpValue = save.maxHpValue = 100000;
  return save;
}

// The player's initialiser writes into the folder, so the folder must stay declared before the
// player in the struct. That order also keeps the folder until the player is gone.
Game::Game(const SaveModuleData& save, std::string scene) : player(Prepare(save, std::move(scene))) {}

playtest::Options Game::Prepare(const SaveModuleData& save, std::string scene) const {
  // The save must be on disk before the player starts from the folder. If writing fails, the
  // exception stops the game from being built.
  if (const auto error = engine::ReplaceFile(folder.Path() / "json_saveModuleData.json", engine::ToJson(save))) {
    throw std::system_error(error);
  }
  return {.dataFolder = folder.Path(), .scene = std::move(scene)};
}

void Transitions() {
  constexpr int kLoadingFrames = 560;
  // Being optional lets the game be built inside the timed function and still outlive it. The
  // launch time therefore includes writing the save.
  std::optional<Game> game;
  const double launch = MillisecondsOf([&] {
    game.emplace(Veteran(), "MenuScene").player.GetRuntime().SetDrawing(true);
    game->player.Step();
  });
  Report("Launch to the menu's first frame", Milliseconds(launch), "1000 ms");

  Player& player = game->player;
  player.Tap("continueBt");
  // The tap has already been made, so there is nothing to begin and the frames of the loading
  // alone are timed.
  Report("Longest frame while loading",
         Milliseconds(LongestFrame(
             player, [] {}, kLoadingFrames)),
         "100 ms");

  std::pair<double, std::string> slowest;
  const auto open = [&](const std::string& name, const std::function<void()>& show) {
    // Pairs compare by time first, so the name of the slowest panel travels with its figure.
    slowest = std::max(slowest, {LongestFrame(player, show, 25), name});
  };
  for (const char* name :
       {"KnapsackPanel", "MakePanel", "MountPanel", "ZooItemBookPanel", "ShopPanel", "MailPanel", "TopUpPanel"}) {
    open(name, [name] { game::UI().ShowCoreSystemPanel(name, ""); });
  }
  // The core panels above are opened one over the other and hidden once at the end, while those
  // below are hidden one by one. Hiding is not timed in either case.
  game::UI().HideCoreSystemPanel();
  for (const char* name : {"SettingPanel", "MapPanel", "TaskPanel", "SigninPanel", "MysteryBoxPanel"}) {
    open(name, [name] { game::UI().ShowUIPanel(name); });
    game::UI().HidePnael(name);
  }
  Report("Longest frame first opening a panel: " + slowest.second, Milliseconds(slowest.first), "100 ms");

  double teleport = 0;
  // Going back to BigScene between the areas times the return as well, and each area is entered
  // from the same place.
  for (const char* area : {"Long_Hall", "BigScene", "Crystal_Caves", "BigScene", "Goblin_Cave", "BigScene"}) {
    teleport = std::max(teleport, LongestFrame(
                                      player, [area] { game::GameScene::instance->SwitchGameScenePrefabs(area); }, 70));
  }
  Report("Longest frame while teleporting", Milliseconds(teleport), "100 ms");
}

void Camp() {
  SaveModuleData save = Veteran();
  AddPieces(save, 200);
  for (const PropID kind : {PropID::Z_Wolf, PropID::Z_CrabMonster, PropID::Z_BatLord}) {
    // Both lists are given the same record, so the mount that is out is also one that is owned.
    save.CurrentMounts.push_back(
        save.MountSaveDataList.emplace_back(std::make_shared<game::MountSaveData>(kind, 130, 1, PropName(kind))));
  }
  Game game(save);
  MeasureScene("camp", game.player);
}

void Toasts() {
  constexpr int kFramesBetweenToasts = 40;
  Game game(Veteran());
  game.player.Wait(4);
  game::UI().ShowCoreSystemPanel("KnapsackPanel", "");
  game.player.Wait(1);
  const auto measure = [&](bool withToasts) {
    Frames frames;
    for (int frame = 0; frame < kFrames; ++frame) {
      // A toast comes at frames 0, 40 and so on up to 560, 15 in all. The call stays outside the
      // timing, so the figure shows what a toast costs the frames that follow.
      if (withToasts && frame % kFramesBetweenToasts == 0) game::UI().ShowToast("背包已满", true);
      frames.Time([&] { game.player.Step(); });
    }
    return frames.Mean();
  };
  // The bare window is measured first, as the baseline for the run with toasts.
  Report("knapsack open: frame without drawing, mean", Milliseconds(measure(false)), "1 ms");
  Report("knapsack open under toasts: frame without drawing, mean", Milliseconds(measure(true)), "1 ms");
}

void Forest() {
  constexpr Vec3 kClearing{150, 6, 345};
  constexpr PropID kKinds[] = {PropID::Z_CubsWolf, PropID::Z_Egglet, PropID::Z_Mushroom, PropID::Z_Ghost,
                               PropID::Z_Wolf};
  Game game(Veteran());
  game.player.Step();
  game::ThePlayer().SetPlayerPosition(engine::NearestNavPoint(kClearing, 20).value() + engine::kUp, engine::kZero);
  for (int i = 0; i < 30; ++i) {
    // Thirty steps of 12 degrees close the circle, at distances from 8 to 20. Creature 10, for
    // example, is a Z_CubsWolf at 120 degrees and distance 14, moved to the nearest navigation
    // point.
    const Vec3 place =
        kClearing + engine::AngleAxis(static_cast<float>(i) * 12, engine::kUp) * Vec3(0, 0, 8 + i % 7 * 2);
    game::Assets().GetEnemy(PropName(kKinds[i % std::size(kKinds)]), engine::NearestNavPoint(place, 20).value(),
                            nullptr);
  }
  MeasureScene("forest", game.player);
}

void Boss() {
  Game game(Veteran());
  game.player.Step();
  game::GameScene::instance->SwitchGameScenePrefabs("Goblin_Cave");
  game.player.Wait(2);
  // The player is put 12 units from the boss, so that the fight is in view and under way while the
  // frames are timed.
  game::ThePlayer().SetPlayerPosition(game.player.WaitFor("Z_FlameDragon").Position() + Vec3(0, 1, -12), engine::kZero);
  MeasureScene("boss", game.player);
}

void Saving() {
  SaveModuleData save = Veteran();
  AddPieces(save, 500);
  Frames runs;
  // Only the making of the text is timed, with no file written. The median of 50 runs keeps a
  // single slow one from setting the figure.
  for (int i = 0; i < 50; ++i) runs.Time([&] { engine::ToJson(save); });
  Report("The text of a save with 500 buildings", Milliseconds(runs.Percentile(0.5)), "2 ms");
}

}  // namespace bench
