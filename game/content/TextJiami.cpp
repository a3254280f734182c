#include "game/content/TextJiami.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"

namespace game {
namespace {

constexpr size_t kKeyCharacters = 8;

constexpr bool IsAsciiKey(const char* key) {
  size_t n = 0;
  for (; key[n] != '\0'; ++n) {
    if (static_cast<unsigned char>(key[n]) > 0x7F) return false;
  }
  return n == kKeyCharacters;
}
static_assert(IsAsciiKey(settings::kContentKey), "the content key is 8 ASCII characters (16 bytes as UTF-16LE)");

// Key and IV are the same 16 bytes: the key string in UTF-16LE.
std::array<uint8_t, 16> MakeKey() {
  std::array<uint8_t, 16> key{};
  for (size_t i = 0; i < kKeyCharacters; ++i) key[2 * i] = static_cast<uint8_t>(settings::kContentKey[i]);
  return key;
}

const std::array<uint8_t, 16>& Key() {
  static const std::array<uint8_t, 16> key = MakeKey();
  return key;
}

// Byte 0 and byte n - 2 trade places; applying it twice restores the order.
template <class Bytes>
void SwapMarkerBytes(Bytes& bytes, size_t n) {
  if (n >= 2) std::swap(bytes[0], bytes[n - 2]);
}

}  // namespace

std::optional<std::string> TextJiami::Decrypt(std::string_view content, std::string* why) {
  return Decrypt(std::string(content), why);
}

std::optional<std::string> TextJiami::Decrypt(std::string&& content, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (content.size() < kTrailerLength) return fail("shorter than the trailer");
  std::string text = std::move(content);
  const size_t bodyLength = text.size() - kTrailerLength;
  // One buffer from Base64 to plain text: decode over the characters, decipher in place, trim.
  // The buffer must also hold the decoder's worst-case output for very short texts.
  text.resize(std::max(text.size(), engine::Base64::MaxDecodedSize(bodyLength)));
  auto* bytes = reinterpret_cast<uint8_t*>(text.data());
  const auto decoded = engine::Base64::DecodeTo(std::string_view(text.data(), bodyLength),
                                                std::span<uint8_t>(bytes, text.size()));
  if (!decoded) return fail("not valid Base64");
  SwapMarkerBytes(bytes, *decoded);
  const auto plain = engine::Aes128Cbc::DecryptInPlace(std::span<uint8_t>(bytes, *decoded), Key(), Key());
  if (!plain) return fail("does not decipher");
  text.resize(*plain);
  return text;
}

std::string TextJiami::Encrypt(std::string_view input) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(input.data());
  auto cipher = engine::Aes128Cbc::Encrypt(std::span<const uint8_t>(bytes, input.size()), Key(), Key());
  if (!cipher) {
    engine::Log::Error("TextJiami: enciphering failed");
    return {};
  }
  SwapMarkerBytes(*cipher, cipher->size());
  return engine::Base64::Encode(*cipher);
}

}  // namespace game
