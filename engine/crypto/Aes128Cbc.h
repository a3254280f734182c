// AES-128 in CBC mode with PKCS#7 padding, through OpenSSL EVP. Key and IV come from the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Aes128Cbc {
 public:
  static constexpr size_t kBlockSize = 16;
  using Key = std::span<const uint8_t, 16>;
  using Iv = std::span<const uint8_t, 16>;

  /// Ciphertext: the data padded to the next whole block (a full block of padding when aligned).
  static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data, Key key, Iv iv);
  /// Plaintext, or nothing when the data is not whole blocks or its padding is wrong (which is
  /// also what a wrong key or IV looks like, nearly always).
  static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data, Key key, Iv iv);
  /// Deciphers in place; returns the plaintext length (a prefix of `data`). `data` is garbage on failure.
  static std::optional<size_t> DecryptInPlace(std::span<uint8_t> data, Key key, Iv iv);

  /// Deciphers one message piece by piece, in place, for callers that take each piece while it is in
  /// cache. The padding is the caller's to check, with Unpad on the deciphered message.
  class Decryptor {
   public:
    Decryptor(Key key, Iv iv);
    ~Decryptor();
    Decryptor(const Decryptor&) = delete;
    Decryptor& operator=(const Decryptor&) = delete;
    /// The next whole blocks of the message; false when they cannot be deciphered.
    bool Update(std::span<uint8_t> blocks);

   private:
    struct Context;
    std::unique_ptr<Context> context_;
  };
  /// The length of a deciphered message (ending in `lastBlock`, of `length` bytes) without its padding;
  /// nothing when the padding is wrong.
  static std::optional<size_t> Unpad(std::span<const uint8_t, kBlockSize> lastBlock, size_t length);
};

}  // namespace engine
