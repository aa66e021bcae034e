#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/handle.h"

namespace engine {

/// A function to call later, together with its owner. Calling it does nothing when it is empty
/// or the owner is gone, so the function may safely capture the owner's `this`:
///
///   ShowQuestion({this, [this] { Accept(); }});   or   ShowQuestion({this, &Panel::Accept});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Object* owner, std::function<void(Args...)> function)
      : alive(owner->Lifeline()), function(std::move(function)) {}
  template <class Owner, class Base, class... Params>
  Callback(Owner* owner, void (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// For a function that captures nothing that can be destroyed.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.function = std::move(function);
    return callback;
  }

  /// Whether a call would run the function.
  explicit operator bool() const { return function && (!alive || *alive); }
  bool IsOwnedBy(const Object& owner) const { return alive == owner.Lifeline(); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may replace the very callback that holds it.
    const auto running = function;
    running(std::forward<Args>(args)...);
  }

 private:
  std::shared_ptr<const bool> alive;
  std::function<void(Args...)> function;
};

}  // namespace engine
