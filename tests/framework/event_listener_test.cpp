/*
 * Checks the order of listeners under one event name, their removal, and the payload types tied to
 * that name. Listener writes what it hears into a string, so one comparison shows both who was
 * called and when.
 */
#include "framework/events/event_listener.h"

#include "support/engine_test.h"

namespace game {
namespace {

struct Listener : engine::Object {
  void OnPlain() { heard += "plain "; }
  void OnOther() { heard += "other "; }
  void OnText(const std::string& text) { heard += text; }
  void OnFlag(bool) { heard += "flag "; }

  std::string heard;
};

using Events = engine::EngineTest;

TEST_F(Events, RunInOrderAndAreRemovedOneAtATime) {
  Listener listener;
  for (const auto method : {&Listener::OnPlain, &Listener::OnOther, &Listener::OnPlain}) {
    EventListener::On("a", &listener, method);
  }
  EventListener::Dispatch("a");
  // Of two equal subscriptions the later one goes: the next dispatch is heard as plain, other.
  EventListener::Off("a", &listener, &Listener::OnPlain);
  EventListener::Dispatch("a");
  EventListener::RemoveOverallListener();
  EventListener::Dispatch("a");
  EXPECT_EQ(listener.heard, "plain other plain plain other ");
}

TEST_F(Events, ANameKeepsItsPayloadTypesWhileAnyoneListens) {
  Listener listener;
  auto gone = std::make_unique<Listener>();
  EventListener::On("a", gone.get(), &Listener::OnFlag);
  // The name carries a bool while someone listens. Another signature is refused when subscribing,
  // removing or dispatching, and so is removal from a name without listeners.
  EXPECT_THROW(EventListener::On("a", &listener, &Listener::OnPlain), std::logic_error);
  EXPECT_THROW(EventListener::Off("a", &listener, &Listener::OnPlain), std::logic_error);
  EXPECT_THROW(EventListener::Off("b", &listener, &Listener::OnPlain), std::logic_error);
  EXPECT_THROW(EventListener::Dispatch("a", 1.0F), std::logic_error);

  // The listener dies without calling Off. The dispatch then reaches nobody, and the name is free
  // for another payload type.
  gone.reset();
  EventListener::Dispatch("a", true);
  EventListener::On("a", &listener, &Listener::OnText);
  // A string literal reaches a listener that takes std::string.
  EventListener::Dispatch("a", "literal ");
  EventListener::Dispatch("a", std::string("string"));
  EXPECT_EQ(listener.heard, "literal string");
}

TEST_F(Events, ASubscriptionMadeDuringADispatchWaitsForTheNext) {
  Listener listener;
  // The list of listeners grows while it is being run. The new one is skipped in this round and
  // called once in the next, although that round adds another.
  EventListener::On<>("a",
                      engine::Callback<>(&listener, [&] { EventListener::On("a", &listener, &Listener::OnPlain); }));
  EventListener::Dispatch("a");
  EXPECT_EQ(listener.heard, "");
  EventListener::Dispatch("a");
  EXPECT_EQ(listener.heard, "plain ");
}

}  // namespace
}  // namespace game
