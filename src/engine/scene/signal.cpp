/*
 * Turns the method names in content into callbacks. The receiver is looked up while the content is
 * read, so a name that no component answers to fails there and not when the signal fires.
 */
#include "engine/scene/signal.h"

#include <fmt/core.h>

#include "engine/scene/node.h"

namespace engine {
namespace {

struct NamedCall {
  static void Describe(Fields<NamedCall>& fields) {
    fields.Add("call", &NamedCall::call).Add("with", &NamedCall::with).Add("on", &NamedCall::on);
  }

  std::string call;
  Value with;
  Handle<Node> on;
};

Component* FindReceiver(const Node* start, std::string_view method) {
  for (const Node* node = start; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->HasMethod(method)) return component.get();
    }
  }
  return nullptr;
}

Callback<const Value&> Bind(const Value& value, const ReadContext& context) {
  const NamedCall named = value.IsMap() ? Read<NamedCall>(value, context) : NamedCall{value.AsString()};
  // `on` only changes where the search starts; it still goes upwards from there.
  Component* receiver = FindReceiver(named.on ? named.on.Get() : context.node, named.call);
  if (!receiver) value.Fail(fmt::format("no component here or above has a method \"{}\"", named.call));
  return {receiver, [receiver, named, control = Handle<Node>(context.node)](const Value& signalled) {
            // A fixed argument wins: `with: 3` passes 3 even if the signal carries 5. Without it 5
            // is passed, and if that is null too, the control's name.
            const Value& given = named.with.IsNull() ? signalled : named.with;
            receiver->CallMethod(named.call, given.IsNull() ? Value::FromPlainText(control->Name()) : given);
          }};
}

}  // namespace

std::vector<Callback<const Value&>> detail::BindNamedCalls(const Value& value, const ReadContext& context) {
  std::vector<Callback<const Value&>> calls;
  // Null takes the list's way, since `Bind` would look for a method name in it.
  if (value.IsList() || value.IsNull()) {
    for (const Value& item : value.Items()) calls.push_back(Bind(item, context));
  } else {
    calls.push_back(Bind(value, context));
  }
  return calls;
}

}  // namespace engine
