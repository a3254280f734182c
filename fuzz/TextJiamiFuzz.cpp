// Deciphering followed by the line rules and the category-list reading, on arbitrary resource text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/content/CategoryListText.h"
#include "game/content/ContentLines.h"
#include "game/content/TextJiami.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Raw text straight into the parsers, as well as whatever deciphers.
  game::CategoryListText::Parse(input);
  for (const auto& record : game::ContentLines::ParseRecords(input)) {
    for (size_t i = 0; i <= record.size(); ++i) (void)record[i];
  }
  if (auto plain = game::TextJiami::Decrypt(input)) {
    game::CategoryListText::Parse(*plain);
    game::ContentLines::ParseRecords(std::move(*plain));
  }
  // And the inverse must hold for any text.
  const std::string packed = game::TextJiami::Encrypt(input) + "#quizzaro";
  if (game::TextJiami::Decrypt(packed) != input) __builtin_trap();
  return 0;
}
