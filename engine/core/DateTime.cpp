/*
 * Converts between calendar fields and whole seconds since 0001-01-01, and formats and parses
 * dates by pattern. FromParts validates the fields and counts the days; Civil reverses the count
 * for the date getters and Format. Both directions use years that start on 1 March, which puts the
 * leap day last, grouped in 400-year eras of 146,097 days.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm, shifted to year 1).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year: 2024-02-29 becomes day 365, the
  // last one, of year 2023.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0 and February month 11; (153 * month + 2) / 5 is the number of days before
  // that month, so April gives 155 / 5 = 31 and May 308 / 5 = 61.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysSince0000Mar1 = era * 146097 + static_cast<int64_t>(doe);
  // 0001-01-01 is day 306 counted from 0000-03-01.
  return daysSince0000Mar1 - 306;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index below; a month out of range has 0 days.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

void DateTime::Civil(int& year, int& month, int& day) const {
  const int64_t z = seconds_ / 86400 + 306;  // days since 0000-03-01
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. The last term matters on an era's final day,
  // 146096: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Months 10 and 11 are January and February, which belong to the next calendar year, hence the
  // one added to the year below.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

int DateTime::DayOfYear() const {
  int y, m, d;
  Civil(y, m, d);
  return static_cast<int>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                          DaysFromCivil(y, 1, 1)) + 1;
}

std::string DateTime::Format(std::string_view pattern) const {
  int y, mo, d;
  Civil(y, mo, d);
  std::string out;
  char buf[8];
  for (size_t i = 0; i < pattern.size();) {
    auto token = [&](std::string_view t) { return pattern.substr(i, t.size()) == t; };
    if (token("yyyy")) {
      std::snprintf(buf, sizeof buf, "%04d", y);
      out += buf;
      i += 4;
    } else if (token("MM") || token("dd") || token("HH") || token("mm") || token("ss")) {
      // Case separates the tokens: 'M' is the month, 'm' the minute.
      const char c = pattern[i];
      const int v = c == 'M' ? mo : c == 'd' ? d : c == 'H' ? Hour() : c == 'm' ? Minute() : Second();
      std::snprintf(buf, sizeof buf, "%02d", v);
      out += buf;
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  // Date fields start at -1, so a pattern lacking one of them fails in FromParts; time fields
  // start at 0, so "yyyy-MM-dd" alone yields midnight.
  int y = -1, mo = -1, d = -1, h = 0, mi = 0, s = 0;
  size_t t = 0;
  auto digits = [&](size_t n, int& into) {
    if (t + n > text.size()) return false;
    int v = 0;
    for (size_t k = 0; k < n; ++k) {
      const char c = text[t + k];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    into = v;
    t += n;
    return true;
  };
  for (size_t i = 0; i < pattern.size();) {
    auto token = [&](std::string_view tok) { return pattern.substr(i, tok.size()) == tok; };
    bool ok = true;
    if (token("yyyy")) {
      ok = digits(4, y);
      i += 4;
    } else if (token("MM")) {
      ok = digits(2, mo);
      i += 2;
    } else if (token("dd")) {
      ok = digits(2, d);
      i += 2;
    } else if (token("HH")) {
      ok = digits(2, h);
      i += 2;
    } else if (token("mm")) {
      ok = digits(2, mi);
      i += 2;
    } else if (token("ss")) {
      ok = digits(2, s);
      i += 2;
    } else {
      // Any other pattern character must match the text exactly.
      ok = t < text.size() && text[t] == pattern[i];
      ++t;
      ++i;
    }
    if (!ok) return std::nullopt;
  }
  // Left-over text is a failure: "2024-01-012" does not parse as "yyyy-MM-dd".
  if (t != text.size()) return std::nullopt;
  // Only digits were checked so far; ranges such as month 13 are rejected here.
  return FromParts(y, mo, d, h, mi, s);
}

}  // namespace engine
