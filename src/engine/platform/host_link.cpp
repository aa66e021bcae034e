/*
 * Moves messages from the Java side to the scene. Post gathers them under a mutex, and Deliver
 * empties the queue and passes each to the receiving components of the top-level node it names.
 * Calls the other way fail in the base class, while ScriptedHost records them and answers from its
 * tables.
 */
#include "engine/platform/host_link.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

[[noreturn]] void FailWithoutHost(std::string_view method) {
  throw HostError(fmt::format("there is no Java side to call \"{}\" on", method));
}

}  // namespace

void HostLink::CallStatic(std::string_view, std::string_view method, const std::vector<HostArgument>&) {
  FailWithoutHost(method);
}

int HostLink::QueryActivity(std::string_view method) { FailWithoutHost(method); }

void HostLink::Post(HostMessage message) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(message));
}

void HostLink::Deliver() {
  std::vector<HostMessage> arrived;
  {
    // The lock covers the swap alone, so a receiver may Post without a deadlock; its message waits
    // for the next Deliver.
    const std::scoped_lock lock(mutex);
    arrived.swap(queue);
  }
  for (const HostMessage& message : arrived) {
    const auto& roots = World::Current().Roots();
    const auto target = std::ranges::find(roots, message.object, &Node::Name);
    // A message for a name that no top-level node bears is dropped.
    if (target == roots.end()) continue;
    const Node& node = **target;
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
      Component* component = node.Components()[i].get();
      if (auto* receiver = dynamic_cast<HostMessageReceiver*>(component)) {
        RunGuarded([&] { receiver->OnHostMessage(message.method, message.text); }, component);
      }
    }
  }
}

void ScriptedHost::CallStatic(std::string_view, std::string_view method, const std::vector<HostArgument>& arguments) {
  // Recorded before the throw, so TakeCalls shows failed calls too.
  calls.push_back({std::string(method), arguments});
  if (failing.contains(method)) throw HostError(fmt::format("\"{}\" threw", method));
}

int ScriptedHost::QueryActivity(std::string_view method) {
  // Queries share the record and the failures of static calls.
  CallStatic({}, method, {});
  const auto answer = answers.find(method);
  return answer == answers.end() ? 0 : answer->second;
}

}  // namespace engine
