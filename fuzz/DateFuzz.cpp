// The tolerant date parsers on arbitrary text: a parsed moment written back in its matching form
// must read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/state/TolerantDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::DateTime moment = game::TolerantDate::Parse(text);
  if (moment != engine::DateTime::MinValue() &&
      game::TolerantDate::Parse(game::TolerantDate::Write(moment)) != moment) {
    __builtin_trap();
  }
  const engine::DateTime day = game::TolerantDate::ParseShort(text);
  if (day.Date() != day) __builtin_trap();
  return 0;
}
