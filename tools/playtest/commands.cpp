/*
 * Turns the words of a playtest command into play. A table pairs a command's name, usage and help
 * with a handler, which reads its arguments by position from the Request and drives the Player,
 * directly or through a helper made for that one command. A handler that has results writes them
 * to the request's answer, and one that fails throws PlayError. Some handlers pass the rest of
 * their words to Execute, so that commands can be nested.
 */
#include <algorithm>

#include "engine/platform/platform.h"
#include "framework/save/data_manager.h"
#include "playtest/follower.h"
#include "playtest/hunter.h"
#include "playtest/inspect.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/survivor.h"

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Uses up two arguments, so the next one is at index + 2: drag reads its points at 0 and 2 and its
// seconds at 4.
Vec2 PointAt(const Request& request, std::size_t index) { return {request.Number(index), request.Number(index + 1)}; }

game::PropID ItemAt(const Request& request, std::size_t index) {
  const auto id = engine::EnumFromName<game::PropID>(request.arguments[index]);
  // The item is looked up while the arguments of Gather, Make or Build are evaluated, so an
  // unknown name ends the command before that method starts.
  if (!id) throw PlayError(fmt::format("nothing is called \"{}\"", request.arguments[index]));
  return *id;
}

// A missing count is 1. The clamp comes before the cast, so that the number surely fits an int,
// and the cast drops the fraction: 2.7 gives 2, 5000 gives 999 and -3 gives 0.
int CountAt(const Request& request, std::size_t index) {
  return static_cast<int>(std::clamp(request.Number(index, 1), 0.0, 999.0));
}

void ExpectMission(Request& request) {
  Survivor(request.player).ExpectMission(CountAt(request, 0));
  // The pairs are built after the mission has been checked, so the seconds and the gold are those
  // at its end. All pairs in the list must have one type, hence the cast of the time to int, which
  // drops its fraction.
  for (const auto& [name, value] : {std::pair{"mission", CountAt(request, 0)},
                                    {"seconds", static_cast<int>(engine::GameTime())},
                                    {"gold", game::Progress().gold}}) {
    request.answer.Key(name);
    request.answer.Int(value);
  }
}

void WaitGone(Request& request) {
  const std::string& path = request.arguments[0];
  if (!request.player.WaitUntil([&] { return !request.player.IsActive(path); }, request.Number(1, 20))) {
    throw PlayError(path + " is still there");
  }
}

void ExpectAbove(Request& request) {
  const std::string& path = request.arguments[0];
  // The height to beat is read once, so the other node may move afterwards without changing it.
  // The first node is looked up again at each check, and must be strictly higher: an equal height
  // does not pass.
  const float floor = request.player.WaitFor(request.arguments[1]).Position().y;
  if (!request.player.WaitUntil([&] { return request.player.WaitFor(path).Position().y > floor; },
                                request.Number(2, 5))) {
    throw PlayError(path + " is not above " + request.arguments[1]);
  }
}

// Each check asks about all creatures of that name again, so whichever is in the state will do; it
// need not be the same one from check to check.
void ExpectCreature(Request& request) {
  const std::string& name = request.arguments[0];
  const std::string& condition = request.arguments[1];
  if (!request.player.WaitUntil([&] { return IsAnyCreature(name, condition); }, request.Number(2, 10))) {
    throw PlayError(fmt::format("no {} is {}", name, condition));
  }
}

void Hold(Request& request) {
  Player& player = request.player;
  const std::string& path = request.arguments[0];
  constexpr double kPatienceSeconds = 10;
  const engine::Vec2 pixel = CenterOf(player.WaitFor(path));
  if (!player.WaitUntil([&] { return !player.WhyUntouchable(path); }, kPatienceSeconds)) {
    // The reason is asked for again after the wait has run out, and by then there may be none. The
    // fallback gives the error a text in that case.
    throw PlayError(player.WhyUntouchable(path).value_or("keeps moving"));
  }
  const int finger = player.FreeFinger();
  player.Touch(engine::TouchPhase::Began, finger, pixel);
  player.Wait(request.Number(1));
  // The finger goes up at the pixel where it went down, so the events themselves describe a press
  // and not a drag, even if the node has moved meanwhile.
  player.Touch(engine::TouchPhase::Ended, finger, pixel);
}

// Taps at least once, even when the other node is active from the start, since the check follows
// the tap. Each tap has up to a second to take effect, and the next comes only if it had none, so
// the command gives up after 20 taps and 20 such waits.
void TapUntil(Request& request) {
  constexpr int kMostTaps = 20;
  Player& player = request.player;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    player.Tap(request.arguments[0]);
    if (player.WaitUntil([&] { return player.IsActive(request.arguments[1]); }, 1)) return;
  }
  throw PlayError(request.arguments[1] + " does not appear");
}

// Unlike TapUntil, this checks before it taps, so a node that is not active at the start gets no
// tap and the command succeeds at once.
void TapAway(Request& request) {
  constexpr int kMostTaps = 60;
  constexpr double kSecondsBetweenTaps = 0.4;
  Player& player = request.player;
  const std::string& path = request.arguments[0];
  for (int taps = 0; player.IsActive(path); ++taps) {
    // Turns are counted, not taps: one in which the node cannot be touched uses up its share too.
    // The limit is thus 60 turns of 0.4 seconds, or 24 seconds of waiting.
    if (taps == kMostTaps) throw PlayError(path + " does not go away");
    // Find is asked anew each turn, so the tap follows a node that moves. IsActive has held in
    // this same turn with no wait in between, which is why the result is used directly.
    if (!player.WhyUntouchable(path)) player.TapAt(CenterOf(*player.Find(path)));
    player.Wait(kSecondsBetweenTaps);
  }
}

void TapHastily(Request& request) {
  // About twelve taps a second, and the last within a sixth of a second of the other's going.
  constexpr double kSecondsBetweenTaps = 0.05;
  constexpr int kTapsAfter = 2;
  constexpr int kMostTaps = 300;
  Player& player = request.player;
  // The place is fixed before the first tap. Later taps land there whatever has happened to the
  // node, and so also reach what appears in its stead.
  const engine::Vec2 pixel = CenterOf(player.WaitFor(request.arguments[0]));
  int after = 0;
  for (int taps = 0; after < kTapsAfter; ++taps) {
    if (taps == kMostTaps) throw PlayError(request.arguments[1] + " does not go away");
    // The count rises before the tap, so the counted taps are those made once the other is gone.
    // If it is first missing in turn 8, turns 8 and 9 still tap, and the loop ends with the count
    // at 2. An other that is missing from the start leaves just these two taps.
    if (!player.IsActive(request.arguments[1])) ++after;
    player.TapHastilyAt(pixel);
    player.Wait(kSecondsBetweenTaps);
  }
}

void Touch(Request& request) {
  // Choice gives the place of the word in its list, so both lists must keep the same order: "move"
  // is at 1, and so is Moved.
  constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  const TouchPhase phase = kPhases[request.Choice(0, {"down", "move", "up"})];
  // The script picks the finger's number, which ties a down, its moves and its up together across
  // separate commands. It is clamped before the cast, so 120 becomes finger 99.
  request.player.Touch(phase, static_cast<int>(std::clamp(request.Number(1), 0.0, 99.0)), PointAt(request, 2));
}

void Key(Request& request) {
  std::string name = request.arguments[1];
  // The name may be typed in whatever case: "ESCAPE" and "escape" both become "Escape" before the
  // lookup. The characters pass as unsigned char because tolower and toupper are undefined for
  // negative values, which a plain char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  const auto key = engine::EnumFromName<engine::Key>(name);
  if (!key) throw PlayError(fmt::format("there is no key \"{}\"", request.arguments[1]));
  request.player.Key(*key, request.Choice(0, {"down", "up"}) == 0);
}

void DragOnto(Request& request) {
  Player& player = request.player;
  const Vec2 from = CenterOf(player.WaitFor(request.arguments[0]));
  // Both centres are known before the drag begins, so a target that moves during it is not
  // followed.
  player.Drag(from, CenterOf(player.WaitFor(request.arguments[1])));
}

void Host(Request& request) {
  const auto& words = request.arguments;
  if (request.Choice(0, {"calls", "send"}) == 1) {
    // The word "send" counts as one of the three, so the object and the message are required and
    // only the text may be left out.
    if (words.size() < 3) throw PlayError("usage: host send OBJECT MESSAGE [TEXT]");
    // A text left out is passed on as nullopt, not as an empty string, so the two cases stay
    // distinct.
    request.player.Host().Post({words[1], words[2], words.size() > 3 ? std::optional(words[3]) : std::nullopt});
    return;
  }
  engine::JsonWriter& out = request.answer;
  out.Key("calls");
  out.BeginList();
  for (const auto& call : request.player.Host().TakeCalls()) {
    // A call becomes one flat list with the method first: a method "play" with the arguments 3 and
    // "a" is answered as ["play", 3, "a"].
    out.BeginList();
    out.String(call.method);
    for (const auto& argument : call.arguments) {
      if (const int* number = std::get_if<int>(&argument)) {
        out.Int(*number);
      } else if (const auto* text = std::get_if<std::string>(&argument)) {
        out.String(*text);
      } else {
        // An argument that is neither a number nor a text still takes its place as null, so those
        // after it keep their positions.
        out.Null();
      }
    }
    out.EndList();
  }
  out.EndList();
}

void PlayAtRandom(Request& request) {
  Monkey monkey(request.player);
  monkey.Play(request.Number(0));
  // If Play throws, the command ends there and no count is answered.
  request.answer.Key("controls");
  request.answer.Int(monkey.ControlsTapped());
}

void Repeat(Request& request) {
  // A fraction adds no round: 2.5 runs at 2.5 and 1.5 and then stops, and 0.5 does not run at all.
  // The loop also ends, without an error, once the player is no longer running.
  for (double left = request.Number(0); left >= 1 && request.player.IsRunning(); --left) {
    engine::JsonWriter ignored;
    // Without its first word, the count, the rest is a whole command. Its answer goes to a writer
    // that is dropped, or the same keys would be written again each round. A PlayError from it
    // passes through and ends the repetition.
    Execute(request.player, request.arguments.subspan(1), ignored);
  }
}

void ExpectUnhurt(Request& request) {
  const int before = game::Progress().hpValue;
  engine::JsonWriter ignored;
  Execute(request.player, request.arguments, ignored);
  // Only the values before and after are compared: from 80 to 65 is a loss of 15 and fails, while
  // a loss made good before the command ends, or a gain, passes.
  if (const int lost = before - game::Progress().hpValue; lost > 0) {
    throw PlayError(fmt::format("the player lost {} hit points", lost));
  }
}

void Restart(Request& request) {
  // About 3.16 billion seconds, more than a 32-bit int holds, hence the long long below. The clamp
  // keeps the cast in range for huge numbers, and allows negative ones, down to a century back.
  // Without an argument the shift is 0.
  constexpr double kCentury = 100 * 365.25 * 24 * 3600;
  request.player.Restart(
      std::chrono::seconds(static_cast<long long>(std::clamp(request.Number(0, 0), -kCentury, kCentury))));
}

// clang-format off
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "let game time pass",
     [](Request& r) { r.player.Wait(r.Number(0)); }},
    {"wait-for", "PATH [SECONDS]", "wait until the node is active",
     [](Request& r) { r.player.WaitFor(r.arguments[0], r.Number(1, 20)); }},
    {"wait-gone", "PATH [SECONDS]", "wait until it is not", WaitGone},
    {"tap", "PATH", "touch the node's centre, once a touch would reach it",
     [](Request& r) { r.player.Tap(r.arguments[0]); }},
    {"hold", "PATH SECONDS", "keep a finger on the node's centre", Hold},
    {"tap-until", "PATH OTHER", "tap the node, once a second, until another is active", TapUntil},
    {"tap-away", "PATH", "tap the node for as long as it is active, as one does a dialog", TapAway},
    {"tap-hastily", "PATH OTHER", "tap the node's centre, whatever covers it, twelve times a second while the other is active and twice after",
     TapHastily},
    {"follow-tutorial", "STEP [SECONDS] [READING]", "do only what the finger, the marker and dialogs ask, until that step begins, reading each page of a dialog for READING seconds",
     [](Request& r) { Follower(r.player, std::clamp(r.Number(2, 0), 0.0, 60.0)).ReachStep(static_cast<int>(std::clamp(r.Number(0), 0.0, 99.0)), r.Number(1, 240)); }},
    {"follow-marker", "", "walk to what the mission's marker points at",
     [](Request& r) { Follower(r.player).WalkToMarker(); }},
    {"touch", "down|move|up FINGER X Y", "one raw touch event, in pixels from the bottom left", Touch},
    {"drag", "X Y TO-X TO-Y [SECONDS]", "move a finger in a straight line",
     [](Request& r) { r.player.Drag(PointAt(r, 0), PointAt(r, 2), r.Number(4, 0.3)); }},
    {"drag-onto", "PATH TO-PATH", "drag from one node's centre to another's", DragOnto},
    {"key", "down|up NAME", "one key event", Key},
    {"type", "TEXT", "type into the focused field",
     [](Request& r) { r.player.Type(r.arguments[0]); }},
    {"walk-to", "NAME", "steer with the stick to the nearest active node of that name",
     [](Request& r) { r.player.WalkTo(r.arguments[0]); }},
    {"approach", "NAME METRES", "steer until the nearest living creature of that name is so near",
     [](Request& r) { Hunter(r.player, r.arguments[0]).Approach(static_cast<float>(r.Number(1))); }},
    {"hunt", "NAME [HITS]", "attack the nearest living creature of that name until it falls, or he has hit it so often",
     [](Request& r) { Hunter(r.player, r.arguments[0]).Hunt(static_cast<int>(r.Number(1, 1e6))); }},
    {"expect-creature", "NAME CONDITION [SECONDS]", "wait until one is in a state such as Chase, or fainted, finished, dizzy, burning, frozen",
     ExpectCreature},
    {"gather", "ITEM [COUNT]", "take so many more from the island; these seven also eat, drink, equip and fight back",
     [](Request& r) { Survivor(r.player).Gather(ItemAt(r, 0), CountAt(r, 1)); }},
    {"make", "ITEM [COUNT]", "get the ingredients, then craft or produce it",
     [](Request& r) { Survivor(r.player).Make(ItemAt(r, 0), CountAt(r, 1)); }},
    {"build", "BUILDING", "make and place it; buy a B_Cropland; upgrade the B_Rail",
     [](Request& r) { Survivor(r.player).Build(ItemAt(r, 0)); }},
    {"slay", "CREATURE [COUNT]", "go where they live, then fell and loot so many",
     [](Request& r) { Survivor(r.player).Slay(ItemAt(r, 0), CountAt(r, 1)); }},
    {"tame", "CREATURE FOOD", "get the food, fell the creature and feed it",
     [](Request& r) { Survivor(r.player).Tame(ItemAt(r, 0), ItemAt(r, 1)); }},
    {"stock", "ITEM COUNT", "buy up to so many and make them the quick item",
     [](Request& r) { Survivor(r.player).Stock(ItemAt(r, 0), CountAt(r, 1)); }},
    {"travel", "PAD", "walk to the teleport pad and go through",
     [](Request& r) { Survivor(r.player).Travel(r.arguments[0]); }},
    {"expect-mission", "ID", "claim the main missions up to that one, which must be done; answers the time and the purse",
     ExpectMission},
    {"expect-unhurt", "COMMAND...", "carry out a command, and fail if the player has fewer hit points after it",
     ExpectUnhurt},
    {"dump", "PATH [DEPTH]", "describe a node; / is the whole scene", Dump},
    {"expect-text", "PATH TEXT [SECONDS]", "wait until a label at or below the node shows the text", ExpectText},
    {"expect-above", "PATH OTHER [SECONDS]", "wait until a node is higher in the world than another", ExpectAbove},
    {"expect-near", "PATH X Z METRES", "check a node's place on the ground", ExpectNear},
    {"expect-player", "CONDITION [SECONDS]", "wait until he is in a state such as Run, is rolling, or holds a weapon such as W_Fist",
     ExpectPlayer},
    {"expect-orderly", "COMMAND...", "carry out a command, and fail at any frame with two modal panels or a toast on one's title or buttons",
     ExpectOrderly},
    {"panel-shots", "DIR|off", "while expect-orderly watches, draw each modal panel that opens into a picture in DIR",
     PanelShots},
    {"expect-tidy", "[PATH]", "check the screen, or what is at and below the node, at 4:3, 16:9 and 21:9", ExpectTidy},
    {"expect-saved", "MEMBER VALUE", "compare a member of the save files, such as gold, buildData.0.name, buildData.# or the count of the first record with those values, propTypeDataList.propID=6008,propGetTyp=4.count",
     ExpectSaved},
    {"shot", "FILE.png", "draw the current frame into the file",
     [](Request& r) { r.player.Shot(r.arguments[0]); }},
    {"draw", "on|off", "draw every frame, as the window does",
     [](Request& r) { r.player.GetRuntime().SetDrawing(r.Choice(0, {"on", "off"}) == 0); }},
    {"host", "calls|send [OBJECT] [MESSAGE] [TEXT]", "list the calls to the Java side, or send a message from it", Host},
    {"network", "on|off", "set reachability",
     [](Request& r) { r.player.Network().reachable = r.Choice(0, {"on", "off"}) == 0; }},
    {"monkey", "SECONDS", "play at random, as --seed decides; fails on a fault, a bad save or a dead end", PlayAtRandom},
    {"repeat", "COUNT COMMAND...", "carry out a command several times", Repeat},
    {"restart", "[SECONDS]", "quit, let the device's clock run on, and start the game again", Restart},
    {"quit", "", "quit as closing the window does",
     [](Request& r) { r.player.Quit(); }},
};
// clang-format on

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// Its order is that of the table.
std::span<const Command> Commands() { return kCommands; }

}  // namespace playtest
