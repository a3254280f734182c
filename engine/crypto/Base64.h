// Standard Base64 (RFC 4648 alphabet, "=" padding). Decoding is on the boot path (several MB of
// packaged content), so it runs a vector decoder where the CPU has one and a table decoder elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  /// Reject: any character outside the alphabet fails. Skip: CR and LF are ignored anywhere
  /// (the 64- or 76-column form that tools such as `openssl enc -base64` write).
  enum class LineBreaks { Reject, Skip };

  static std::string Encode(std::span<const uint8_t> data);

  /// Decoded bytes, or nothing when the text is not valid padded Base64.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text, LineBreaks lineBreaks = LineBreaks::Reject);
  /// Same, into `out` (resized to the decoded length; left empty on failure).
  static bool DecodeInto(std::string_view text, std::vector<uint8_t>& out, LineBreaks lineBreaks = LineBreaks::Reject);

  /// Enough room for the decoding of `textLength` characters.
  static size_t MaxDecodedSize(size_t textLength) { return textLength / 4 * 3 + 3; }
  /// Decodes into `out` (at least MaxDecodedSize(text.size()) bytes); returns the decoded length,
  /// or nothing on invalid text. The bytes of `out` are unspecified after a failure. `out` may start
  /// at `text`'s first byte (decoding in place): every step reads its characters before it writes,
  /// and output never overtakes input.
  static std::optional<size_t> DecodeTo(std::string_view text, std::span<uint8_t> out,
                                        LineBreaks lineBreaks = LineBreaks::Reject);
};

}  // namespace engine
