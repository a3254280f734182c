/*
 * Turns stored text into moments by trying a fixed list of forms in order, and the first that
 * matches decides. Text that fits none becomes MinValue instead of an error, so callers get a very
 * old date and need no failure path.
 */
#include "game/state/TolerantDate.h"

#include <array>

#include "engine/core/WallClock.h"

namespace game {
namespace {

// Order matters: day-first is tried before month-first, so "03/04/2024" is 3 April.
constexpr std::array<std::string_view, 6> kDateTimeForms = {
    "yyyy/MM/dd HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss",
    "yyyy-MM-dd HH:mm:ss", "dd-MM-yyyy HH:mm:ss", "MM-dd-yyyy HH:mm:ss"};
// Keeps the same order as the forms with a time, so both parsers read an ambiguous date alike.
constexpr std::array<std::string_view, 6> kDateForms = {"yyyy/MM/dd", "dd/MM/yyyy", "MM/dd/yyyy",
                                                        "yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy"};

engine::DateTime FirstMatch(std::string_view text, const std::array<std::string_view, 6>& forms) {
  for (const auto form : forms) {
    if (const auto moment = engine::DateTime::ParseExact(text, form)) return *moment;
  }
  return engine::DateTime::MinValue();
}

}  // namespace

engine::DateTime TolerantDate::Parse(std::string_view text) { return FirstMatch(text, kDateTimeForms); }

engine::DateTime TolerantDate::ParseShort(std::string_view text) { return FirstMatch(text, kDateForms); }

// Stored moments carry no fraction of a second either, so a difference between the two is in whole
// seconds.
engine::DateTime TolerantDate::Now() { return Parse(Write(engine::WallClock::Now())); }

}  // namespace game
