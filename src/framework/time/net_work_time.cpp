/*
 * Keeps a local time and a count of seconds, refreshed once a second from the device or from a web
 * page's Date header. Each poll either sets the clock at once or sends a request, whose answer is
 * parsed and ends in the same SetClock. The poll and the answer share isAsking, which holds the
 * requests to one at a time. An answer that fails or cannot be parsed leaves the last reading in
 * place.
 */
#include "framework/time/net_work_time.h"

#include <algorithm>
#include <array>
#include <utility>

#include <strings.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Instant;
using engine::Platform;

constexpr double kPollSeconds = 1;
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Reads "GMT", "+08:00", "+0800" or "GMT+08:00".
std::optional<std::chrono::minutes> ParseZone(std::string_view text) {
  if (text == "GMT" || text == "gmt") return std::chrono::minutes(0);
  if (text.starts_with("GMT")) text.remove_prefix(3);
  if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
  std::string digits(text.substr(1));
  std::erase(digits, ':');
  const std::optional<int> number = engine::ParseInt(digits);
  // The length test turns away "+8:00", and the test for a negative number "+-800", which also has
  // four characters left.
  if (digits.size() != 4 || !number || *number < 0) return std::nullopt;
  // "+0530" gives 530, which is 5 * 60 + 30 = 330 minutes.
  const std::chrono::minutes offset(*number / 100 * 60 + *number % 100);
  return text.front() == '-' ? -offset : offset;
}

bool IsWebAddress(std::string_view address) {
  const auto startsWith = [address](std::string_view scheme) {
    // The size test keeps the comparison inside the view, and refuses a scheme with nothing after
    // it.
    return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace

void NetWorkTime::OnCreate() {
  timePage = Platform::Current().Setting<std::string>("timePage");
  _webNowTime = Platform::Current().GetCalendar().LocalNow();
  if (!timePage.empty() && !IsWebAddress(timePage)) {
    // Every request would be refused. The clock then stands still, as it does offline.
    return engine::WriteLogLine(
        "warning",
        fmt::format("the time page \"{}\" is no http or https address, so the clock stands still", timePage));
  }
  CallRepeatedly("UpdateWebTime", 0, kPollSeconds, [this] { UpdateWebTime(); });
}

void NetWorkTime::UpdateWebTime() {
  Platform& platform = Platform::Current();
  if (timePage.empty()) return SetClock(platform.GetCalendar().Now());
  // A page that is slow to answer is not asked again meanwhile, or the requests would pile up.
  if (std::exchange(isAsking, true)) return;
  platform.GetNetwork().Get(timePage, {this, &NetWorkTime::OnAnswer});
}

void NetWorkTime::OnAnswer(const engine::HttpResponse& response) {
  // Cleared before any return, or one failed answer would stop all later requests.
  isAsking = false;
  if (!response.Succeeded()) return;
  const std::string date = response.Header("DATE");
  if (date.empty()) return engine::LogError("没有获取到key为DATE对应的Value值...");
  if (const std::optional<Instant> now = FormattingGMT(date)) return SetClock(*now);
  engine::LogError("\"{}\" is no date", date);
  engine::LogError("时间转换错误...");
}

void NetWorkTime::SetClock(Instant now) {
  const engine::Calendar& calendar = Platform::Current().GetCalendar();
  _webNowTime = calendar.ToLocal(now);
  // The zone's offset enters twice. Saved readings have it too, so differences are right.
  const Instant localEpoch = Instant{} - calendar.ZoneOffset(Instant{});
  // At a constant UTC+8 the instant 0 gives 16 hours, or 57,600. Two readings a minute apart still
  // differ by 60.
  currentTimeToSeconds = (_webNowTime.AsUtc() - localEpoch).count();
}

std::optional<Instant> NetWorkTime::FormattingGMT(std::string_view gmt) {
  gmt = engine::Trim(gmt);
  // ISO text is taken as local time, so the offset comes off: 08:00 at UTC+8 is 00:00 UTC.
  if (const std::optional<DateTime> local = DateTime::ParseIso(gmt)) {
    return local->AsUtc() - Platform::Current().GetCalendar().ZoneOffset(local->AsUtc());
  }

  const std::vector<std::string_view> words = engine::Split(gmt, ' ');
  if (words.size() != 6) return std::nullopt;
  // "Dec" is at index 11 and gives 12, so the header's example becomes "2026-12-17T17:36:46". An
  // unknown name gives 13, which is no month.
  const auto month = std::ranges::find(kMonths, words[2]) - kMonths.begin() + 1;
  const auto time = DateTime::ParseIso(fmt::format("{}-{:02}-{}T{}", words[3], month, words[1], words[4]));
  const auto zone = ParseZone(words[5]);
  if (!time || !zone) return std::nullopt;
  return time->AsUtc() - *zone;
}

}  // namespace game
