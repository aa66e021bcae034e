#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A call to the Java side failed: there is none, it lacks the method, or the method threw.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An int, a string, or a null string.
using HostArgument = std::variant<int, std::string, std::nullptr_t>;

/// A message from the Java side for the component method `method` of the top-level node `object`.
struct HostMessage {
  std::string object;
  std::string method;
  std::optional<std::string> text;
};

/// Marks a component as one that the Java side may address. It can call nothing but what is accepted here.
class HostMessageReceiver {
 public:
  /// A message that the receiver does not know must be ignored.
  virtual void OnHostMessage(std::string_view method, const std::optional<std::string>& text) = 0;

 protected:
  ~HostMessageReceiver() = default;
};

/// The link to the app's Java side. This base is the desktop's, where there is none and every call fails.
class HostLink {
 public:
  virtual ~HostLink() = default;

  virtual bool IsPresent() const { return false; }
  /// Calls a static method that returns nothing. Throws `HostError`.
  virtual void CallStatic(std::string_view className, std::string_view method,
                          const std::vector<HostArgument>& arguments);
  /// Calls a method of the current activity that takes nothing and returns an int. Throws `HostError`.
  virtual int QueryActivity(std::string_view method);

  /// Queues a message for the start of the next frame. Any thread may call this.
  void Post(HostMessage message);
  /// Hands the queued messages to their receivers.
  void Deliver();

 private:
  std::mutex mutex;
  std::vector<HostMessage> queue;
};

/// A Java side that records its calls and answers as told, for tests and play scripts.
class ScriptedHost final : public HostLink {
 public:
  struct Call {
    std::string method;
    std::vector<HostArgument> arguments;

    friend bool operator==(const Call&, const Call&) = default;
  };

  bool IsPresent() const override { return true; }
  void CallStatic(std::string_view className, std::string_view method,
                  const std::vector<HostArgument>& arguments) override;
  int QueryActivity(std::string_view method) override;

  /// The calls since the last time this was asked.
  std::vector<Call> TakeCalls() { return std::exchange(calls, {}); }

  /// What queries answer; 0 for any other.
  std::map<std::string, int, std::less<>> answers;
  /// Methods that throw.
  std::set<std::string, std::less<>> failing;

 private:
  std::vector<Call> calls;
};

}  // namespace engine
