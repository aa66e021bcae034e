#pragma once

#include <vector>

#include "engine/core/codec.h"
#include "engine/scene/callback.h"

namespace engine {

/// What a control tells its listeners, such as a button's click. In content it names a method:
///
///   onClick: OnButtonClick                        # of the nearest component, on this node or above, that has it
///   onClick: {call: OnCellClick, with: 3}         # with a fixed argument
///   onClick: [{call: Close, on: ../map}, Beep]    # on another node; several in turn
///
/// Without `with` the method gets the signal's own value, or else the name of the control's node.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) { listeners.push_back(std::move(listener)); }
  void Clear() { listeners.clear(); }

  void operator()(Args... args) const {
    // A listener may add or remove listeners.
    for (const auto& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

namespace detail {
/// The calls that `value` names. Each takes the signal's value, or null when the signal has none.
std::vector<Callback<const Value&>> BindNamedCalls(const Value& value, const ReadContext& context);
}  // namespace detail

template <class... Args>
struct Codec<Signal<Args...>> {
  static void Read(const Value& value, Signal<Args...>& out, const ReadContext& context) {
    for (const auto& call : detail::BindNamedCalls(value, context)) {
      out.Add(Callback<Args...>::Unowned([call](Args... args) { call(Value{args...}); }));
    }
  }
};

}  // namespace engine
