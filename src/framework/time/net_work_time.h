#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/calendar.h"
#include "engine/scene/component.h"

namespace engine {
struct HttpResponse;
}

namespace game {

/// The clock of the sign-in and the mystery box. It follows the Date header of the page that the setting
/// `timePage` names, or the device's clock while that is empty, and stands still while no answer comes. It asks once a
/// second, and never while an earlier request waits.
class NetWorkTime : public engine::Component {
 public:
  void OnCreate() override;

  /// The last reading, as local time; the device's time at start until there is one.
  const engine::DateTime& WebNowTime() const { return _webNowTime; }

  /// The moment that a Date header names, such as "Thu, 17 Dec 2026 17:36:46 GMT".
  static std::optional<engine::Instant> FormattingGMT(std::string_view gmt);

  /// The last reading in seconds, good only for differences; 0 until there is one.
  std::int64_t currentTimeToSeconds = 0;

 private:
  void UpdateWebTime();
  void OnAnswer(const engine::HttpResponse& response);
  void SetClock(engine::Instant now);

  std::string timePage;
  /// While a request waits for its answer.
  bool isAsking = false;
  engine::DateTime _webNowTime;
};

}  // namespace game
