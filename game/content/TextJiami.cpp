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
  std::string text = std::move(content);
  const auto length = DecryptInPlace(text, [](std::string_view) {}, why);
  if (!length) return std::nullopt;
  text.resize(*length);
  return text;
}

std::optional<size_t> TextJiami::DecryptInPlace(std::span<char> packed,
                                                const std::function<void(std::string_view)>& plain, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<size_t> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (packed.size() < kTrailerLength) return fail("shorter than the trailer");
  const std::string_view body(packed.data(), packed.size() - kTrailerLength);
  // One line of padded Base64: whole quads, at most two "=" at the end.
  if (body.empty()) return fail("does not decipher");
  if (body.size() % 4 != 0) return fail("not valid Base64");
  const size_t padding = body.ends_with("==") ? 2 : body.ends_with('=') ? 1 : 0;
  const size_t length = body.size() / 4 * 3 - padding;
  constexpr size_t kBlock = engine::Aes128Cbc::kBlockSize;
  if (length % kBlock != 0) return fail("does not decipher");

  // Byte 0 of the cipher text is stored at length - 2 and the other way round; the last quads give
  // the byte that belongs at 0 before the first piece is deciphered.
  const size_t tailChars = std::min<size_t>(body.size(), 8);
  std::array<uint8_t, 9> tail{};
  const auto tailBytes = engine::Base64::DecodeTo(body.substr(body.size() - tailChars), tail);
  if (!tailBytes || *tailBytes < 2) return fail("not valid Base64");
  const uint8_t firstByte = tail[*tailBytes - 2];

  // 4096 characters make 3072 bytes: whole cipher blocks, and a few KB that stay in the L1 cache.
  constexpr size_t kPieceChars = 4096;
  auto* bytes = reinterpret_cast<uint8_t*>(packed.data());
  engine::Aes128Cbc::Decryptor decryptor(Key(), Key());
  uint8_t swappedByte = 0;  // what was stored at 0, which belongs at length - 2
  size_t in = 0;
  size_t out = 0;
  while (in < body.size()) {
    const size_t chars = std::min(kPieceChars, body.size() - in);
    // In place: the output of a piece starts at or before its input and never overtakes it.
    const auto decoded = engine::Base64::DecodeTo(body.substr(in, chars),
                                                  std::span<uint8_t>(bytes + out, packed.size() - out));
    if (!decoded) return fail("not valid Base64");
    std::span<uint8_t> piece(bytes + out, *decoded);
    if (out == 0) {
      swappedByte = piece[0];
      piece[0] = firstByte;
    }
    const bool last = in + chars == body.size();
    if (last) piece[length - 2 - out] = swappedByte;
    if (!decryptor.Update(piece)) return fail("does not decipher");
    if (!last) {
      plain(std::string_view(packed.data() + out, piece.size()));
    } else {
      const auto unpadded =
          engine::Aes128Cbc::Unpad(std::span<const uint8_t, kBlock>(bytes + length - kBlock, kBlock), length);
      if (!unpadded) return fail("does not decipher");
      plain(std::string_view(packed.data() + out, *unpadded - out));
      return unpadded;
    }
    in += chars;
    out += piece.size();
  }
  return fail("does not decipher");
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
