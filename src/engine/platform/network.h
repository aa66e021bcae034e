#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {

struct HttpResponse {
  /// The value of a header, whatever the case of its name; empty when absent.
  std::string Header(std::string_view name) const;
  bool Succeeded() const { return error.empty(); }

  /// Why the request failed: no connection, a time-out, too large an answer, or a status of 400 or more.
  std::string error;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

class Network {
 public:
  virtual ~Network() = default;

  virtual bool IsReachable() = 0;
  /// Fetches an http or https address without blocking. `done` runs at the start of a later frame.
  virtual void Get(const std::string& url, Callback<const HttpResponse&> done) = 0;
  /// Hands out the answers that have arrived.
  virtual void Poll() = 0;
};

/// The device's real network.
std::unique_ptr<Network> MakeDeviceNetwork();

/// A network on which nothing leaves the machine: every request fails.
class OfflineNetwork final : public Network {
 public:
  bool IsReachable() override { return reachable; }
  void Get(const std::string& /*url*/, Callback<const HttpResponse&> done) override {
    waiting.push_back(std::move(done));
  }
  void Poll() override;

  bool reachable = true;

 private:
  std::vector<Callback<const HttpResponse&>> waiting;
};

}  // namespace engine
