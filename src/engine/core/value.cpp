/*
 * Implements the document tree: typed construction, checked reading, member lookup and merging.
 * The reading methods go through Expect, which on a mismatch calls Fail to throw a DataError with
 * the value's origin. Null stands in for an empty list or map, so a missing container needs no
 * special case in a reader. Setting a member on a null turns it into a map.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace engine {

std::string_view Origin::KeepFileName(std::string_view file) {
  static std::set<std::string, std::less<>> names;
  // Set nodes don't move, so the returned view stays valid as more names are added, and a repeated
  // name gives the same stored string.
  return *names.emplace(file).first;
}

Value::Value() = default;
Value::Value(bool flag) : kind(Kind::Bool), whole(flag) {}
Value::Value(int number) : kind(Kind::Int), whole(number) {}
Value::Value(std::int64_t number) : kind(Kind::Int), whole(number) {}
Value::Value(double number) : kind(Kind::Number), real(number) {}
Value::Value(std::string text) : kind(Kind::String), text(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}

Value Value::EmptyList() {
  Value value;
  value.kind = Kind::List;
  return value;
}

Value Value::EmptyMap() {
  Value value;
  value.kind = Kind::Map;
  return value;
}

// Whole numbers are tried before real ones, so "2" becomes an Int and "2.0" a Number. What fits no
// other type stays a String.
Value Value::FromPlainText(std::string text) {
  Value value("");
  if (text == "true" || text == "false") {
    value = Value(text == "true");
  } else if (const auto whole = ParseLong(text)) {
    value = Value(static_cast<std::int64_t>(*whole));
  } else if (const auto real = ParseDouble(text)) {
    value = Value(*real);
  }
  // Set last, because the assignments above replace the whole value. "007" thus reads as 7 from
  // AsInt and as "007" from AsString.
  value.text = std::move(text);
  return value;
}

bool Value::AsBool() const {
  Expect(kind == Kind::Bool, "true or false");
  return whole != 0;
}

std::int64_t Value::AsInt() const {
  Expect(kind == Kind::Int, "a whole number");
  return whole;
}

double Value::AsNumber() const {
  Expect(IsNumber(), "a number");
  return kind == Kind::Int ? static_cast<double>(whole) : real;
}

const std::string& Value::AsString() const {
  // A number or flag from FromPlainText passes because it kept its text; one built directly from a
  // number has none and fails.
  Expect(IsString() || !text.empty(), "a text");
  return text;
}

const std::vector<Value>& Value::Items() const {
  Expect(IsList() || IsNull(), "a list");
  return items;
}

std::vector<Value>& Value::Items() { return const_cast<std::vector<Value>&>(std::as_const(*this).Items()); }

const std::vector<Value::Member>& Value::Members() const {
  Expect(IsMap() || IsNull(), "a map of names and values");
  return members;
}

std::vector<Value::Member>& Value::Members() {
  return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}

const Value* Value::Find(std::string_view key) const {
  // There is no check of the kind: a value that isn't a map has no members and gives null. The
  // search is linear, and the pointer holds until the member list changes.
  const auto found = std::ranges::find(members, key, &Member::key);
  return found == members.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::At(std::string_view key) const {
  const Value* found = Find(key);
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

Value& Value::Set(std::string_view key, Value value) {
  if (Value* found = Find(key)) return *found = std::move(value);
  if (IsNull()) kind = Kind::Map;
  // Members() fails here for a list or scalar. The returned reference lasts until another member
  // is added or removed.
  return Members().emplace_back(Member{std::string(key), std::move(value)}).value;
}

void Value::Remove(std::string_view key) {
  std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

void Value::Fail(std::string_view problem) const {
  if (origin.file.empty()) throw DataError(std::string(problem));
  throw DataError(fmt::format("{}:{}: {}", origin.file, origin.line, problem));
}

void Value::Expect(bool holds, std::string_view what) const {
  if (holds) return;
  // The quoted text is cut to 60 characters to keep the message short.
  Fail(text.empty() ? fmt::format("expected {}", what) : fmt::format("expected {}, not \"{:.60}\"", what, text));
}

void Merge(Value& base, const Value& overrides) {
  // Lists are replaced whole, and a null override replaces too. Laying {b: {d: 3}} over {a: 1, b:
  // {c: 2}} gives {a: 1, b: {c: 2, d: 3}}.
  if (!base.IsMap() || !overrides.IsMap()) {
    base = overrides;
    return;
  }
  for (const auto& [key, value] : overrides.Members()) {
    if (Value* existing = base.Find(key)) {
      Merge(*existing, value);
    } else {
      base.Set(key, value);
    }
  }
}

}  // namespace engine
