/*
 * Fetches web addresses with libcurl without blocking the game. Get sets up a transfer and hands
 * it to the multi handle; Poll moves the transfers along and runs the callback of each one that
 * has ended. While a transfer runs, TakeBody and TakeHeader fill its response and cut it off when
 * it grows too large. OfflineNetwork keeps the same order of events but refuses every request.
 */
#include "engine/platform/network.h"

#include <algorithm>
#include <chrono>
#include <list>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr long kTimeOutSeconds = 10;
constexpr long kMaxRedirects = 4;
constexpr std::size_t kMaxBodyBytes = 4 << 20;
constexpr std::size_t kMaxHeaders = 200;
constexpr const char* kProtocols = "http,https";

bool HasLinkBeyondThisMachine() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Masking both flags and comparing with IFF_RUNNING demands a running interface that is not
    // the loopback. An entry may come without an address, which the line above turns into
    // AF_UNSPEC.
    found |=
        (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

struct Transfer {
  std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
  HttpResponse response;
  Callback<const HttpResponse&> done;
};

// Taking fewer bytes than were offered ends the transfer with an error.
std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, void* user) {
  std::string& body = static_cast<HttpResponse*>(user)->body;
  // The limit is 4,194,304 bytes: with 4,194,300 stored, a piece of 10 is refused whole.
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

std::size_t TakeHeader(char* bytes, std::size_t, std::size_t count, void* user) {
  auto& headers = static_cast<HttpResponse*>(user)->headers;
  const std::string_view line(bytes, count);
  // Each answer in a chain of redirects opens with its own status line, so the list ends up with
  // the last answer's headers.
  if (line.starts_with("HTTP/")) {
    headers.clear();  // Those so far belonged to a redirect.
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    // Split at the first colon, so a value may hold more of them. The blank line that ends the
    // headers has none and is passed over.
    headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  return headers.size() > kMaxHeaders ? 0 : count;
}

class DeviceNetwork final : public Network {
 public:
  ~DeviceNetwork() override {
    // A handle must leave the multi handle before it is cleaned up, and the list cleans up its
    // handles only after this body.
    for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.handle.get());
    if (multi) curl_multi_cleanup(multi);
  }

  // The game asks every frame; the system is asked once a second.
  bool IsReachable() override {
    // nextCheck starts at the clock's epoch, so the first call asks the system at once.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
      nextCheck = now + std::chrono::seconds(1);
      reachable = HasLinkBeyondThisMachine();
    }
    return reachable;
  }

  void Get(const std::string& url, Callback<const HttpResponse&> done) override {
    if (!multi) multi = curl_multi_init();
    Transfer& transfer = transfers.emplace_back();
    transfer.done = std::move(done);
    CURL* handle = transfer.handle.get();
    // libcurl copies the text, so url need not outlive this call.
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeOutSeconds);
    // Turns a status of 400 or more into a failed result, which Poll stores as the error.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, TakeBody);
    // libcurl keeps this address until the transfer ends, so the response must stay where it is.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer.response);
    curl_multi_add_handle(multi, handle);
  }

  void Poll() override {
    if (transfers.empty()) return;
    int remaining = 0;
    // Does what can be done now and returns without waiting for the network.
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
      const auto place =
          std::ranges::find(transfers, message->easy_handle, [](auto& entry) { return entry.handle.get(); });
      // Read before the handle is removed, as the message does not outlive that call.
      if (message->data.result != CURLE_OK) place->response.error = curl_easy_strerror(message->data.result);
      curl_multi_remove_handle(multi, place->handle.get());
      // Taken out of the list before the callback runs, so that done may call Get and change the
      // list freely.
      const Transfer finished = std::move(*place);
      transfers.erase(place);
      RunGuarded([&] { finished.done(finished.response); });
    }
  }

 private:
  CURLM* multi = nullptr;
  // A list, because its entries keep their addresses while others come and go.
  std::list<Transfer> transfers;
  std::chrono::steady_clock::time_point nextCheck;
  bool reachable = false;
};

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  const std::string wanted(name);
  for (const auto& [key, value] : headers) {
    // Of several headers with one name, the first counts.
    if (strcasecmp(key.c_str(), wanted.c_str()) == 0) return value;
  }
  return {};
}

std::unique_ptr<Network> MakeDeviceNetwork() { return std::make_unique<DeviceNetwork>(); }

void OfflineNetwork::Poll() {
  const HttpResponse refusal{"there is no network"};
  // The exchange empties the queue first, so a Get made by a callback waits for the next Poll.
  for (const auto& done : std::exchange(waiting, {})) RunGuarded([&] { done(refusal); });
}

}  // namespace engine
