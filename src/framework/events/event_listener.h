#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/callback.h"

namespace game {

/// The event bus that keeps the screens up to date. The names are in `PathData`:
///
///   EventListener::On(PathData::Event_UpdateMountIcon, this, &GamePanel::ShowMountIcon);
///   EventListener::On<bool>(PathData::Event_UpdateMountPanel, {this, [this](bool released) { ... }});
///   EventListener::Dispatch(PathData::Event_UpdateMountProgress, 40.0F, 100.0F);
///
/// A name has the payload types of its subscribers; any other is a bug and throws `std::logic_error`.
/// A subscription ends with its receiver.
class EventListener {
 public:
  using EventCallBack = engine::Callback<>;

  template <class Owner, class Base, class... Params>
  static void On(std::string_view eventType, Owner* owner, void (Base::*method)(Params...)) {
    Subscription subscription = Subscribe(engine::Callback<Payload<Params>...>(owner, method));
    subscription.receiver = owner;
    subscription.method = method;
    Add(eventType, SignatureOf<Payload<Params>...>(), std::move(subscription));
  }
  template <class... Args>
  static void On(std::string_view eventType, engine::Callback<Args...> callback) {
    Add(eventType, SignatureOf<Args...>(), Subscribe(std::move(callback)));
  }

  /// Removes the latest subscription of that method of that receiver.
  template <class Owner, class Base, class... Params>
  static void Off(std::string_view eventType, Owner* owner, void (Base::*method)(Params...)) {
    Remove(eventType, SignatureOf<Payload<Params>...>(), [&](const Subscription& subscription) {
      const auto* subscribed = std::any_cast<decltype(method)>(&subscription.method);
      return subscription.receiver == owner && subscribed && *subscribed == method;
    });
  }

  /// Calls those who were subscribed when it began, in the order in which they subscribed.
  template <class... Args>
  static void Dispatch(std::string_view eventType, const Args&... payload) {
    Visit(eventType, SignatureOf<Payload<Args>...>(), [&](const void* callback) {
      (*static_cast<const engine::Callback<Payload<Args>...>*>(callback))(Payload<Args>(payload)...);
    });
  }

  static void RemoveOverallListener();

 private:
  class Table;

  struct Subscription {
    /// An `engine::Callback` of the event's payload types.
    std::shared_ptr<const void> callback;
    bool (*isLive)(const void* callback) = nullptr;
    const engine::Object* receiver = nullptr;
    std::any method;
  };

  /// Payloads travel by value, and every kind of text as a string.
  template <class T>
  using Payload = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

  /// The compiler's spelling of the types, which serves both to compare and to name them.
  template <class... Args>
  static const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
  }

  template <class... Args>
  static Subscription Subscribe(engine::Callback<Args...> callback) {
    using Stored = engine::Callback<Args...>;
    Subscription subscription;
    subscription.callback = std::make_shared<const Stored>(std::move(callback));
    subscription.isLive = [](const void* stored) { return static_cast<bool>(*static_cast<const Stored*>(stored)); };
    return subscription;
  }

  static void Add(std::string_view eventType, std::string_view signature, Subscription subscription);
  static void Remove(std::string_view eventType, std::string_view signature,
                     const std::function<bool(const Subscription&)>& matches);
  static void Visit(std::string_view eventType, std::string_view signature,
                    const std::function<void(const void* callback)>& call);
};

}  // namespace game
