/*
 * Turns moments into dates and back by the UTC calendar, and supplies two clocks, one from the
 * system and one that starts at a set moment and advances with RealTime. Zones stay out of
 * DateTime: a local time is made by shifting the moment before it is split up. Parsed text is
 * accepted only if IsValid approves the result.
 */
#include "engine/platform/calendar.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day DateOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

}  // namespace

DateTime DateTime::FromUtc(Instant instant) {
  // Rounds down before 1970 too, so the rest is never negative: one second before the epoch gives
  // 23:59:59 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  const auto seconds = static_cast<int>((instant - midnight).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  const auto number = [text](std::size_t at, std::size_t digits) {
    // A part that is no number becomes -1, which IsValid refuses.
    return ParseInt(text.substr(at, digits)).value_or(-1);
  };
  if ((text.size() != 10 && text.size() != 19) || text[4] != '-' || text[7] != '-') return std::nullopt;
  DateTime time{number(0, 4), number(5, 2), number(8, 2)};
  if (text.size() == 19) {
    if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') return std::nullopt;
    time = {time.year, time.month, time.day, number(11, 2), number(14, 2), number(17, 2)};
  }
  return time.IsValid() ? std::optional(time) : std::nullopt;
}

bool DateTime::IsValid() const {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The ranges come first, as chrono's types hold only small numbers; ok() then refuses days such
  // as 29 February 2025.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

Instant DateTime::AsUtc() const {
  return chrono::sys_days(DateOf(*this)) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

std::string DateTime::IsoDate() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

std::string DateTime::IsoDateTime() const {
  return fmt::format("{}T{:02}:{:02}:{:02}", IsoDate(), hour, minute, second);
}

Instant SystemCalendar::Now() const { return chrono::floor<chrono::seconds>(chrono::system_clock::now()); }

chrono::seconds SystemCalendar::ZoneOffset(Instant instant) const {
  const std::time_t seconds = instant.time_since_epoch().count();
  std::tm local{};
  // The offset is the one in force at that instant, summer time included; if the conversion fails
  // it is 0.
  return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

Instant SteppedCalendar::Now() const { return start + chrono::seconds(static_cast<long long>(RealTime())); }

}  // namespace engine
