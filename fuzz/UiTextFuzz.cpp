// UI text files of any content: read as a table or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/i18n/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto table = game::ParseTextTable(std::string_view(reinterpret_cast<const char*>(data), size));
  if (table) {
    for (const auto& [key, text] : *table) (void)key.size(), (void)text.size();
  }
  return 0;
}
