/*
 * Flattens a chain of documents that extend each other. Resolve fills in a document's parameters,
 * takes off the keys that steer inheritance, resolves the base with the remaining arguments and
 * lays the document over the result. Arguments travel down the chain until a document declares
 * them; one that is left over at the root is an error.
 */
#include <fmt/core.h>

#include "engine/core/content.h"

namespace engine::content {
namespace {

// A circle is noticed by depth alone, so a chain with more bases than this fails as well.
constexpr int kMaxBases = 16;

/// Replaces every "${name}" of a declared parameter.
std::string Interpolate(std::string text, const Value& parameters) {
  if (text.find("${") == std::string::npos) return text;
  for (const auto& [name, value] : parameters.Members()) {
    const auto marker = "${" + name + "}";
    // The search resumes after the inserted text, so a value that contains its own marker does not
    // loop for ever.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.AsString().size())) {
      text.replace(at, marker.size(), value.AsString());
    }
  }
  return text;
}

void Substitute(Value& value, const Value& parameters) {
  if (value.IsList()) {
    for (Value& item : value.Items()) Substitute(item, parameters);
  } else if (value.IsMap()) {
    for (auto& member : value.Members()) {
      member.key = Interpolate(std::move(member.key), parameters);
      Substitute(member.value, parameters);
    }
  } else if (value.IsString()) {
    const std::string_view text = value.AsString();
    // A text that is only "$name" becomes the parameter's value itself, so a number or list keeps
    // its type. "${name}" does not match here and is handled as text below.
    if (const Value* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr) {
      value = *whole;
    } else if (text.find("${") != std::string_view::npos) {
      // The assignment replaces the whole value, so its origin is carried over for later error
      // messages.
      const Origin origin = value.origin;
      value = Value(Interpolate(std::string(text), parameters));
      value.origin = origin;
    }
  }
}

Value Take(Value& document, std::string_view key) {
  Value* member = document.Find(key);
  Value taken = member ? std::move(*member) : Value();
  document.Remove(key);
  return taken;
}

Value Resolve(Value document, const Value& arguments, void (*prepare)(Value&), int depth) {
  if (depth > kMaxBases) document.Fail("the documents extend each other in a circle");

  // Arguments that this document does not declare are meant for its base.
  Value parameters = Take(document, "params");
  Value forBase;
  // With arguments {size: 3, tint: 5} and params {size: 1}, size becomes 3 here and tint goes on
  // to the base.
  for (const auto& [name, value] : arguments.Members()) (parameters.Find(name) ? parameters : forBase).Set(name, value);
  if (!parameters.IsNull()) {
    // A default may be written in terms of the other parameters.
    Substitute(parameters, Value(parameters));
    Substitute(document, parameters);
  }

  // Taken after the substitution, so the base path and its arguments may use this document's
  // parameters.
  const Value basePath = Take(document, "extends");
  Value baseArguments = Take(document, "with");
  // Arguments passed in from above are set last and so win over this document's own `with`.
  for (const auto& [name, value] : forBase.Members()) baseArguments.Set(name, value);
  if (prepare) prepare(document);
  if (basePath.IsNull()) {
    for (const auto& [name, value] : baseArguments.Members())
      value.Fail(fmt::format("no parameter is called \"{}\"", name));
    return document;
  }

  const Value* base = FindDocument(basePath.AsString());
  if (!base) basePath.Fail(fmt::format("the content has no \"{}\"", basePath.AsString()));
  Value resolved = Resolve(*base, baseArguments, prepare, depth + 1);
  Merge(resolved, document);
  return resolved;
}

}  // namespace

Value ResolveInheritance(const Value& document, void (*prepare)(Value&)) { return Resolve(document, {}, prepare, 0); }

}  // namespace engine::content
