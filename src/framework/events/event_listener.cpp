/*
 * Keeps a table from event names to subscriptions and guards the payload types by comparing
 * signature strings. The header's templates turn typed callbacks into untyped subscriptions, and
 * Add, Remove and Visit work on those. They reach the table through the current world, so
 * subscriptions belong to that world. Dead receivers are dropped when their event is next looked
 * up.
 */
#include "framework/events/event_listener.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/scene/world.h"

namespace game {
namespace {

/// The list of types within the compiler's spelling of a signature.
std::string_view Readable(std::string_view signature) {
  // The 3 skips the separator itself, and the last character is the closing bracket: "[with Args =
  // {bool}]" gives "{bool}".
  const std::size_t start = signature.rfind(" = ") + 3;
  return signature.substr(start, signature.size() - start - 1);
}

}  // namespace

class EventListener::Table : public engine::System {
 public:
  struct Event {
    std::string_view signature;
    std::vector<Subscription> subscriptions;
  };

  static Table& Current() { return engine::World::Current().Get<Table>(); }

  /// Null for a name that no living receiver listens to.
  Event* Find(std::string_view name) {
    const auto found = m_EventTable.find(name);
    if (found == m_EventTable.end()) return nullptr;
    auto& subscriptions = found->second.subscriptions;
    std::erase_if(subscriptions, [](const Subscription& one) { return !one.isLive(one.callback.get()); });
    // The entry stays in the map, but its name counts as free, so the next Add may give it other
    // payload types.
    return subscriptions.empty() ? nullptr : &found->second;
  }

  std::map<std::string, Event, std::less<>> m_EventTable;
};

void EventListener::Add(std::string_view eventType, std::string_view signature, Subscription subscription) {
  Table& table = Table::Current();
  if (const Table::Event* event = table.Find(eventType); event && event->signature != signature) {
    throw std::logic_error(fmt::format("尝试为事件{}添加不同类型的委托，当前事件所对应的委托是{}，要添加的委托是{}",
                                       eventType, Readable(event->signature), Readable(signature)));
  }
  Table::Event& event = table.m_EventTable[std::string(eventType)];
  // Changes nothing while listeners live, as the check above has passed; otherwise it replaces the
  // signature left by the dead ones.
  event.signature = signature;
  event.subscriptions.push_back(std::move(subscription));
}

void EventListener::Remove(std::string_view eventType, std::string_view signature,
                           const std::function<bool(const Subscription&)>& matches) {
  Table::Event* event = Table::Current().Find(eventType);
  if (!event) throw std::logic_error(fmt::format("移除监听错误：没有事件码{}", eventType));
  if (event->signature != signature) {
    throw std::logic_error(
        fmt::format("移除监听错误：尝试为事件{}移除不同的类型的委托，当前委托类型为{}，要移除的对象为{}", eventType,
                    Readable(event->signature), Readable(signature)));
  }
  auto& subscriptions = event->subscriptions;
  const auto latest = std::find_if(subscriptions.rbegin(), subscriptions.rend(), matches);
  // A reverse iterator's base lies one past its element, so one more step is needed to erase the
  // match itself.
  if (latest != subscriptions.rend()) subscriptions.erase(std::next(latest).base());
}

void EventListener::Visit(std::string_view eventType, std::string_view signature,
                          const std::function<void(const void*)>& call) {
  const Table::Event* event = Table::Current().Find(eventType);
  // Sending an event that nobody listens to is normal, whereas Remove treats it as an error.
  if (!event) return;
  if (event->signature != signature) {
    throw std::logic_error(fmt::format("广播事件错误：事件{}对应委托具有不同的类型", eventType));
  }
  // A handler may subscribe or unsubscribe.
  for (const Subscription& subscription : std::vector(event->subscriptions)) call(subscription.callback.get());
}

void EventListener::RemoveOverallListener() { Table::Current().m_EventTable.clear(); }

}  // namespace game
