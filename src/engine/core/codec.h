// How each type of field is read from a document and, for those that are saved, written as JSON.
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/content.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

namespace engine {

class Node;

struct ReadContext {
  /// The node whose component is being read: references to other nodes start from it.
  Node* node = nullptr;
};

/// Specialise with `static void Read(const Value&, T&, const ReadContext&)` to make `T` a field type,
/// and add `static void Write(JsonWriter&, const T&)` to make it one that can be saved.
template <class T>
struct Codec;

template <class T>
concept Writable = requires(JsonWriter& writer, const T& value) {
  Codec<T>::Write(writer, value);
};

/// Reads `value` as a `T`. Throws `DataError` when it is none.
template <class T>
T Read(const Value& value, const ReadContext& context = {}) {
  T result{};
  Codec<T>::Read(value, result, context);
  return result;
}

template <Writable T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  Codec<T>::Write(writer, value);
  return writer.Take();
}

template <>
struct Codec<bool> {
  static void Read(const Value& value, bool& out, const ReadContext&) { out = value.AsBool(); }
  static void Write(JsonWriter& writer, bool flag) { writer.Bool(flag); }
};

template <std::integral T>
struct Codec<T> {
  static void Read(const Value& value, T& out, const ReadContext&) {
    if (!std::in_range<T>(value.AsInt())) value.Fail("the number is out of range");
    out = static_cast<T>(value.AsInt());
  }
  static void Write(JsonWriter& writer, T number) { writer.Int(number); }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(const Value& value, T& out, const ReadContext&) { out = static_cast<T>(value.AsNumber()); }
  static void Write(JsonWriter& writer, T number) { writer.Number(number); }
};

/// Null reads as the empty text.
template <>
struct Codec<std::string> {
  static void Read(const Value& value, std::string& out, const ReadContext&) {
    out = value.IsNull() ? std::string() : value.AsString();
  }
  static void Write(JsonWriter& writer, const std::string& text) { writer.String(text); }
};

/// An enum is saved as its number, and any number is read back. Content may also give the enumerator's name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Value& value, E& out, const ReadContext& context) {
    if (!value.IsString() || value.origin.file.ends_with(".json")) {
      out = static_cast<E>(engine::Read<std::underlying_type_t<E>>(value, context));
    } else if (const auto named = EnumFromName<E>(value.AsString())) {
      out = *named;
    } else {
      value.Fail("\"" + value.AsString() + "\" is none of the choices here");
    }
  }
  static void Write(JsonWriter& writer, E choice) { writer.Int(static_cast<std::int64_t>(choice)); }
};

namespace detail {

template <class T, class Range>
void WriteList(JsonWriter& writer, const Range& items) {
  writer.BeginList();
  for (const T& item : items) Codec<T>::Write(writer, item);
  writer.EndList();
}

/// Reads a list of `count` numbers; a single number stands for all of them.
void ReadFloats(const Value& value, float* out, int count);

}  // namespace detail

/// Null reads as the empty list.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& out, const ReadContext& context) {
    out.clear();
    for (const Value& item : value.Items()) out.push_back(engine::Read<T>(item, context));
  }
  static void Write(JsonWriter& writer, const std::vector<T>& items) requires Writable<T> {
    detail::WriteList<T>(writer, items);
  }
};

/// A shorter list leaves the remaining elements as they were.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Value& value, std::array<T, N>& out, const ReadContext& context) {
    if (value.Items().size() > N) value.Fail("expected at most " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < value.Items().size(); ++i) Codec<T>::Read(value.Items()[i], out[i], context);
  }
  static void Write(JsonWriter& writer, const std::array<T, N>& items) requires Writable<T> {
    detail::WriteList<T>(writer, items);
  }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  static void Read(const Value& value, std::map<std::string, T, Less>& out, const ReadContext& context) {
    for (const auto& member : value.Members()) Codec<T>::Read(member.value, out[member.key], context);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& out, const ReadContext& context) {
    out = value.IsNull() ? std::nullopt : std::optional<T>(engine::Read<T>(value, context));
  }
  static void Write(JsonWriter& writer, const std::optional<T>& item) requires Writable<T> {
    item ? Codec<T>::Write(writer, *item) : writer.Null();
  }
};

/// A record held by shared reference; it is saved as an embedded copy.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& out, const ReadContext& context) {
    out = value.IsNull() ? nullptr : std::make_shared<T>();
    if (out) Codec<T>::Read(value, *out, context);
  }
  static void Write(JsonWriter& writer, const std::shared_ptr<T>& item) requires Writable<T> {
    item ? Codec<T>::Write(writer, *item) : writer.Null();
  }
};

/// An asset is named by its path.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, Asset<T>& out, const ReadContext&) {
    out = value.IsNull() ? nullptr : T::Find(value.AsString());
    if (!out && !value.IsNull()) value.Fail("the content has no \"" + value.AsString() + "\"");
  }
};

template <int N>
struct Codec<glm::vec<N, float>> {
  static void Read(const Value& value, glm::vec<N, float>& out, const ReadContext&) {
    detail::ReadFloats(value, &out.x, N);
  }
};

template <>
struct Codec<IVec2> {
  static void Read(const Value& value, IVec2& out, const ReadContext&) { out = engine::Read<Vec2>(value); }
};

/// A rotation is written as [pitch, yaw, roll].
template <>
struct Codec<Quat> {
  static void Read(const Value& value, Quat& out, const ReadContext&) { out = FromEuler(engine::Read<Vec3>(value)); }
};

/// As `Color::Parse` reads it, or [r, g, b, a].
template <>
struct Codec<Color> {
  static void Read(const Value& value, Color& out, const ReadContext&);
};

/// Kept as written, for the owner to make sense of.
template <>
struct Codec<Value> {
  static void Read(const Value& value, Value& out, const ReadContext&) { out = value; }
};

}  // namespace engine
