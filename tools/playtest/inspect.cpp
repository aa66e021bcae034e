/*
 * Lets a script look at the running game and at what it has saved. One command writes a node's
 * subtree as JSON into the request's answer; the others compare what they find with the script's
 * arguments, return silently when it agrees, and throw a PlayError that tells what was found
 * instead. Texts and the player's state are polled for a limited time, while a position or a save
 * is read once. Saves are read from the files in the player's data folder, not from the game's
 * memory, so a change counts there only after it has been written.
 */
#include "playtest/inspect.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/ui/graphic.h"
#include "framework/items/prop.h"
#include "world/player/player_ctrl.h"

namespace playtest {
namespace {

using engine::JsonWriter;
using engine::Node;
using engine::Value;

// Rounds to three decimals in double, so 1.23456 is written as 1.235 without the stray digits that
// a float would drag along.
void WriteNumbers(JsonWriter& out, std::string_view key, std::initializer_list<float> numbers) {
  out.Key(key);
  out.BeginList();
  for (const float number : numbers) out.Number(std::round(number * 1000.0) / 1000);
  out.EndList();
}

/// Without a node, the scene itself.
void WriteNode(JsonWriter& out, const Node* node, int depth) {
  out.BeginMap();
  out.Key("name");
  out.String(node ? node->Name() : "/");
  out.Key("active");
  out.Bool(!node || node->IsActiveInScene());
  const engine::Vec3 position = node ? node->Position() : engine::kZero;
  WriteNumbers(out, "position", {position.x, position.y, position.z});
  out.Key("components");
  out.BeginList();
  if (node) {
    for (const auto& component : node->Components()) out.String(component->Type().name);
  }
  out.EndList();
  // Written as the lower corner and the size, not as two corners: a box from (10, 20) to (110, 50)
  // gives 10, 20, 100, 30.
  if (const auto* rect = node ? node->Get<engine::ui::Rect>() : nullptr) {
    const engine::Box2 box = rect->ScreenBox();
    WriteNumbers(out, "rect", {box.min.x, box.min.y, box.Size().x, box.Size().y});
  }
  if (const auto* label = node ? node->Get<engine::ui::Text>() : nullptr) {
    out.Key("text");
    out.String(label->GetText());
  }
  out.Key("children");
  out.BeginList();
  // The list is written even when the depth is used up, so an empty one may also mean that the
  // walk stopped here. Depth 1 shows the direct children, each with an empty list.
  if (depth > 0) {
    for (const Node* child : node ? node->Children() : engine::World::Current().Roots())
      WriteNode(out, child, depth - 1);
  }
  out.EndList();
  out.EndMap();
}

/// The texts that can be seen at and below a node.
std::string VisibleText(const Node* node) {
  std::string text;
  // A missing node counts as showing nothing, which lets ExpectText go on waiting for one that has
  // yet to appear.
  if (!node) return text;
  for (const auto* label : node->GetAllInChildren<engine::ui::Text>()) {
    if (label->IsRunning()) text += (text.empty() ? "" : " | ") + label->GetText();
  }
  return text;
}

std::string Spell(const Value& value) {
  if (value.IsString()) return value.AsString();
  if (value.IsNumber()) return fmt::format("{}", value.AsNumber());
  if (value.GetKind() == Value::Kind::Bool) return value.AsBool() ? "true" : "false";
  return value.IsNull() ? "null" : "a list or record";
}

/// The first record of the list whose members have the values that `wanted` gives, as "key=value,key=value".
const Value* FindRecord(const Value& list, std::string_view wanted) {
  // Every pair must hold: "id=3,on=true" finds the first record with both. A pair that does not
  // split into exactly two parts matches nothing, so a wanted value cannot contain "=" or a comma.
  const auto matches = [&](const Value& item) {
    return std::ranges::all_of(engine::Split(wanted, ','), [&](std::string_view pair) {
      const auto parts = engine::Split(pair, '=');
      const Value* member = parts.size() == 2 ? item.Find(parts[0]) : nullptr;
      return member && Spell(*member) == parts[1];
    });
  };
  const auto found = std::ranges::find_if(list.Items(), matches);
  return found == list.Items().end() ? nullptr : &*found;
}

/// What a dotted path leads to, as text. A number is an index, "#" the length of a list, and "key=value,..." the
/// first record of a list with those values.
std::optional<std::string> LookUp(const Value& record, std::string_view path) {
  const Value* value = &record;
  // Dots are split off before anything else, so "items.id=3.count" takes three steps: the list,
  // its record with id 3, and that record's count. A wanted value therefore cannot contain a dot.
  for (const auto step : engine::Split(path, '.')) {
    if (value->IsList()) {
      // Ends the walk at once; steps after "#" are not looked at.
      if (step == "#") return std::to_string(value->Items().size());
      if (step.find('=') != std::string_view::npos) {
        value = FindRecord(*value, step);
        if (!value) return std::nullopt;
        continue;
      }
      // A step that is no number becomes -1 and, like an index past the end, leads to nothing.
      const int index = engine::ParseInt(step).value_or(-1);
      value = index >= 0 && index < std::ssize(value->Items()) ? &value->Items()[index] : nullptr;
    } else {
      value = value->Find(step);
    }
    if (!value) return std::nullopt;
  }
  return Spell(*value);
}

}  // namespace

void Dump(Request& request) {
  const std::string& path = request.arguments[0];
  const Node* node = request.player.Find(path);
  // Thrown before anything is written, so that a wrong path leaves no half-finished node in the
  // answer.
  if (!node && path != "/") throw PlayError(path + " does not exist");
  request.answer.Key("node");
  WriteNode(request.answer, node, static_cast<int>(std::min(request.Number(1, 1), 100.0)));
}

void ExpectText(Request& request) {
  const std::string& path = request.arguments[0];
  const std::string& wanted = request.arguments[1];
  // Finds the node afresh at each check, since it may appear or be replaced during the wait. The
  // match is on a part of the text: "10" is also found in "100".
  const auto shown = [&] { return VisibleText(request.player.Find(path)); };
  if (!request.player.WaitUntil([&] { return shown().find(wanted) != std::string::npos; }, request.Number(2, 5))) {
    throw PlayError(fmt::format("{} shows \"{}\", not \"{}\"", path, shown(), wanted));
  }
}

void ExpectNear(Request& request) {
  const engine::Vec3 place = request.player.WaitFor(request.arguments[0]).Position();
  const engine::Vec2 wanted{request.Number(1), request.Number(2)};
  // Measured along the ground, with height left out, and the limit itself still passes: a thing at
  // (3, 9, 4) is within 5 of (0, 0).
  if (glm::distance({place.x, place.z}, wanted) <= request.Number(3)) return;
  throw PlayError(fmt::format("{} is at x {:.2f}, z {:.2f}", request.arguments[0], place.x, place.z));
}

void ExpectPlayer(Request& request) {
  const std::string& condition = request.arguments[0];
  const auto& player = request.player.WaitFor("Player").Require<game::PlayerCtrl>();
  const auto holds = [&] {
    // While he rolls, "rolling" stands in for the state, whose own name then does not match. The
    // name of the weapon in his hand is accepted as well.
    return condition == (player.IsRolling() ? "rolling" : engine::EnumName(player.currentState)) ||
           condition == game::PropName(player.currentWeaponProp->propID);
  };
  if (request.player.WaitUntil(holds, request.Number(1, 1))) return;
  throw PlayError(fmt::format("the player is in the state {} and holds {}", engine::EnumName(player.currentState),
                              game::PropName(player.currentWeaponProp->propID)));
}

void ExpectSaved(Request& request) {
  const std::string& path = request.arguments[0];
  for (const char* file : {"json_saveModuleData.json", "json_saveSystemData.json"}) {
    const auto text = engine::ReadFile(request.player.DataFolder() / file);
    const auto saved = text ? LookUp(engine::ParseJson(*text, file), path) : std::nullopt;
    // A file that is absent or lacks the path passes the question on to the next. The first that
    // has it decides, so a different value there fails without a look at the other.
    if (!saved) continue;
    if (*saved == request.arguments[1]) return;
    throw PlayError(fmt::format("the save has {} = {}, not {}", path, *saved, request.arguments[1]));
  }
  throw PlayError("no save has " + path);
}

}  // namespace playtest
