/*
 * Carries out the reading and writing of described objects once their type is erased. Read goes by
 * the members of the value and hands each to the field of that name, while Write goes by the
 * fields in the order they were declared. Lookups are linear, and the first entry with a name
 * wins.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {

void Description::Read(void* object, const Value& value, const ReadContext& context) const {
  for (const auto& [name, member] : value.Members()) {
    const Field* field = FindField(name);
    if (!field) FailUnknownField(name, member);
    field->read(object, member, context);
  }
}

void Description::Write(const void* object, JsonWriter& writer) const {
  writer.BeginMap();
  for (const Field& field : fields) {
    // A field set through a method, or whose type has no writer, can be read but is left out here.
    if (!field.write) continue;
    writer.Key(field.name);
    field.write(object, writer);
  }
  writer.EndMap();
}

const Description::Field* Description::FindField(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

const Description::Method* Description::FindMethod(std::string_view name) const {
  const auto found = std::ranges::find(methods, name, &Method::name);
  return found == methods.end() ? nullptr : &*found;
}

void Description::FailUnknownField(std::string_view name, const Value& value) const {
  std::string known;
  for (const Field& field : fields) known += fmt::format("{}{}", known.empty() ? "" : ", ", field.name);
  // The name is cut to 60 characters so that a garbled key cannot flood the message.
  value.Fail(fmt::format("unknown field \"{:.60}\"; expected {}", name, known.empty() ? "none" : "one of " + known));
}

}  // namespace engine
