#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "BuildSettings.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "game/content/TextJiami.h"

using game::TextJiami;

namespace {

const std::string kTexts[] = {
    "",
    "a",
    "exactly sixteen.",  // one block: a whole padding block follows
    "1\tNONE\tWhich animal is the largest?\tBlue whale\tElephant\tGiraffe\tHippo\n2\tNONE\tq\ta\tb\tc\td",
    "¿Cuál es la capital de España?\tMadrid — 東京 — القاهرة",
};

TEST(TextJiami, DecryptOfEncryptWithAnyTrailerGivesTheText) {
  for (const std::string& text : kTexts) {
    const std::string packed = TextJiami::Encrypt(text);
    ASSERT_FALSE(packed.empty());
    // Each trailer is nine characters long and its content is ignored. The ones made of = or A are
    // valid Base64 characters, so leaving them on would disturb decoding.
    for (const char* trailer : {"#quizzaro", "=========", "AAAAAAAAA", "\n\n\n\n\n\n\n\n\n"}) {
      EXPECT_EQ(TextJiami::Decrypt(packed + trailer), text) << "trailer " << trailer;
    }
  }
}

// Rebuilds the format from its parts, so a wrong key, IV or swap in TextJiami shows here.
TEST(TextJiami, FormatIsBase64OfAesWithTheFirstAndSecondToLastBytesSwapped) {
  std::array<uint8_t, 16> key{};
  // The eight key characters fill the even bytes and the odd ones stay zero. The same sixteen
  // bytes serve as key and IV.
  for (size_t i = 0; i < 8; ++i) key[2 * i] = static_cast<uint8_t>(settings::kContentKey[i]);
  const std::string text = "Which planet is known as the red planet?";
  auto cipher = *engine::Aes128Cbc::Encrypt(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), key, key);
  std::swap(cipher[0], cipher[cipher.size() - 2]);
  EXPECT_EQ(TextJiami::Encrypt(text), engine::Base64::Encode(cipher));
  EXPECT_EQ(TextJiami::Decrypt(engine::Base64::Encode(cipher) + "123456789"), text);
}

TEST(TextJiami, WithoutTheSwapTheTextDoesNotDecipher) {
  const std::string packed = TextJiami::Encrypt("a text of two blocks, to be sure of it");
  auto bytes = *engine::Base64::Decode(packed);
  // This undoes the swap made by Encrypt, so the one Decrypt makes now damages a correct cipher
  // text.
  std::swap(bytes[0], bytes[bytes.size() - 2]);
  std::string why;
  EXPECT_FALSE(TextJiami::Decrypt(engine::Base64::Encode(bytes) + "#quizzaro", &why));
  EXPECT_EQ(why, "does not decipher");
}

// Deciphering goes in pieces of 3072 bytes: texts ending just before, at and after a piece's end, and
// over several pieces, come back whole, and the pieces handed out are the text in order.
TEST(TextJiami, TextsOverSeveralPiecesComeBackWholeAndInOrder) {
  for (const size_t length : {3055u, 3056u, 3071u, 3072u, 3073u, 6143u, 6144u, 10000u}) {
    std::string text;
    for (size_t i = 0; text.size() < length; ++i) text += "question " + std::to_string(i) + "\tanswer\n";
    text.resize(length);
    std::string packed = TextJiami::Encrypt(text) + "#quizzaro";
    std::string pieces;
    std::string why;
    const auto plain = TextJiami::DecryptInPlace(packed, [&](std::string_view piece) { pieces += piece; }, &why);
    ASSERT_TRUE(plain) << length << ": " << why;
    EXPECT_EQ(packed.substr(0, *plain), text) << length;
    EXPECT_EQ(pieces, text) << length;
  }
}

TEST(TextJiami, BrokenInputIsReportedNotReturned) {
  // The reasons follow the order of the steps: length, Base64, cipher. Eight characters are one
  // too few, while nine leave an empty text that only fails at the cipher. Packed "x" is one
  // block, 24 Base64 characters; losing nine leaves 15, not a multiple of four.
  const struct {
    std::string content;
    const char* why;
  } cases[] = {
      {"", "shorter than the trailer"},
      {"12345678", "shorter than the trailer"},
      {"#quizzaro", "does not decipher"},  // no data at all
      {"not*base64#quizzaro", "not valid Base64"},
      {TextJiami::Encrypt("x"), "not valid Base64"},  // the trailer is missing: its last 9 characters go
      {"AAAAAAAAAAAAAAAAAAAAAA==#quizzaro", "does not decipher"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(TextJiami::Decrypt(c.content, &why)) << c.content;
    EXPECT_EQ(why, c.why) << c.content;
  }
}

}  // namespace
