#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace detail {

inline constexpr int kReflectedEnumValues = 48;

/// The compiler spells a named enumerator "[... V = Kind::Name]" and any other value "[... V = (Kind)7]".
template <auto V>
constexpr auto EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.rfind("V = ") + 4);
  name.remove_suffix(1);
  const bool unnamed = name.find(')') != std::string_view::npos && name.rfind(')') + 4 > name.size();
  return unnamed ? std::string_view() : name.substr(name.rfind(':') + 1);
}

template <class E, int... I>
constexpr auto ReflectEnum(std::integer_sequence<int, I...>) {
  return std::array{EnumEntry<E>{static_cast<E>(I), EnumeratorName<static_cast<E>(I)>()}...};
}

}  // namespace detail

/// The enumerators of a scoped enum. Those from 0 to 47 are found by the compiler; an enum with others
/// declares `std::span<const EnumEntry<E>> DescribeEnum(E)` beside itself. Unused values have empty names.
template <class E>
std::span<const EnumEntry<E>> EnumEntries() {
  if constexpr (requires { DescribeEnum(E{}); }) {
    return DescribeEnum(E{});
  } else {
    static const auto entries = detail::ReflectEnum<E>(std::make_integer_sequence<int, detail::kReflectedEnumValues>());
    return entries;
  }
}

/// The enumerator's name, or empty for a value that has none.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries<E>()) {
    if (!name.empty() && entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
