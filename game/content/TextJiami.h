// The content cipher every packaged text passes through: Base64 of AES-128-CBC (PKCS#7) with the
// first and second-to-last ciphertext bytes swapped, plus a 9-character trailer added by packaging.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

class TextJiami {
 public:
  /// Characters the packaging appends after the Base64 text; they carry no data.
  static constexpr size_t kTrailerLength = 9;

  /// The plain text of a packaged resource (trailer included), or nothing when it is shorter than
  /// the trailer, not valid Base64 or does not decipher; `why` then says which.
  static std::optional<std::string> Decrypt(std::string_view content, std::string* why = nullptr);
  /// The same, deciphering in the content's own buffer (no second buffer for the boot's megabytes).
  static std::optional<std::string> Decrypt(std::string&& content, std::string* why = nullptr);
  /// The same in `packed`'s own bytes, one piece of a few KB after another: Base64, the byte swap and
  /// AES run on each piece while it is in cache, and `plain` gets every deciphered piece in order (the
  /// last without its padding). Returns the plain text's length, a prefix of `packed`.
  static std::optional<size_t> DecryptInPlace(std::span<char> packed,
                                              const std::function<void(std::string_view)>& plain,
                                              std::string* why = nullptr);
  /// The enciphered form of `input` without the trailer; empty (and logged) on failure.
  static std::string Encrypt(std::string_view input);
};

}  // namespace game
