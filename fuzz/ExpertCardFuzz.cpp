// Expert card files of any content: a card read from one writes back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/experts/Expert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto card = game::Expert::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!card) return 0;
  const auto again = game::Expert::FromJson(card->ToJson());
  if (!again || again->ToJson() != card->ToJson()) __builtin_trap();
  return 0;
}
