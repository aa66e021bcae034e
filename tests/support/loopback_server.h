#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
 public:
  /// `head` is the status and header lines, each ending in "\r\n".
  LoopbackServer(const std::string& head, const std::string& body)
      : answer("HTTP/1.1 " + head + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&LoopbackServer::Serve, this);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  int Requests() const { return requests; }

 private:
  void Serve() {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096];
      if (recv(client, request, sizeof request, 0) <= 0) continue;
      ++requests;
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  std::string answer;
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::atomic<int> requests = 0;
  std::thread thread;
};

/// Real requests take real time: repeats `step` until `done` holds, and gives up after a generous while.
inline bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace engine
