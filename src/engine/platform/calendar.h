#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment, to the second.
using Instant = std::chrono::sys_seconds;

/// A date and time as a wall clock shows it, without a zone.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  /// What a clock in UTC shows at `instant`.
  static DateTime FromUtc(Instant instant);
  /// Reads "2026-01-31", "2026-01-31T12:00:00" or the same with a space for the T.
  static std::optional<DateTime> ParseIso(std::string_view text);

  bool IsValid() const;
  /// The moment at which a clock in UTC shows this; differences of these are differences of wall-clock time.
  Instant AsUtc() const;
  std::string IsoDate() const;
  std::string IsoDateTime() const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

/// The device's clock and time zone.
class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual Instant Now() const = 0;
  /// How far the device's zone lies east of UTC at `instant`.
  virtual std::chrono::seconds ZoneOffset(Instant instant) const = 0;

  DateTime ToLocal(Instant instant) const { return DateTime::FromUtc(instant + ZoneOffset(instant)); }
  DateTime LocalNow() const { return ToLocal(Now()); }
};

class SystemCalendar final : public Calendar {
 public:
  Instant Now() const override;
  std::chrono::seconds ZoneOffset(Instant instant) const override;
};

/// A clock that starts at a chosen local time and runs with the world's frames.
class SteppedCalendar final : public Calendar {
 public:
  explicit SteppedCalendar(DateTime start, std::chrono::seconds zoneOffset = {})
      : start(start.AsUtc() - zoneOffset), zoneOffset(zoneOffset) {}

  Instant Now() const override;
  std::chrono::seconds ZoneOffset(Instant) const override { return zoneOffset; }

 private:
  Instant start;
  std::chrono::seconds zoneOffset;
};

}  // namespace engine
