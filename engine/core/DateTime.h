// A calendar moment with whole-second precision, proleptic Gregorian, no time zone (local time).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  /// The earliest representable moment: 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  /// Fails (nullopt) when a field is out of range.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  static constexpr DateTime FromSeconds(int64_t secondsSinceYear1) { return DateTime(secondsSinceYear1); }
  static constexpr DateTime MinValue() { return DateTime(); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((seconds_ % 86400) / 3600); }
  int Minute() const { return static_cast<int>((seconds_ % 3600) / 60); }
  int Second() const { return static_cast<int>(seconds_ % 60); }
  /// 1 for January 1.
  int DayOfYear() const;
  /// The date at midnight.
  DateTime Date() const { return DateTime(seconds_ - seconds_ % 86400); }
  int64_t SecondsSinceYear1() const { return seconds_; }

  DateTime AddSeconds(int64_t s) const { return DateTime(seconds_ + s); }
  DateTime AddDays(int64_t d) const { return DateTime(seconds_ + d * 86400); }
  /// Signed seconds from `other` to this.
  int64_t SecondsSince(DateTime other) const { return seconds_ - other.seconds_; }

  /// Formats with the tokens yyyy, MM, dd, HH, mm, ss; every other character is copied.
  std::string Format(std::string_view pattern) const;
  /// Exact parse of the whole text against a pattern of the same tokens.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t s) : seconds_(s) {}
  void Civil(int& year, int& month, int& day) const;
  int64_t seconds_ = 0;
};

}  // namespace engine
