// What a picture may cost before it is decoded. The header of a PNG or WebP states its size; a file
// that claims more than the caps (or whose size cannot be read) is refused before any pixel buffer is
// allocated, so a hostile or broken picture cannot take gigabytes on its way to failing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class ImageFormat { Png, WebP };

struct ImageSize {
  uint32_t width = 0;
  uint32_t height = 0;
  ImageFormat format = ImageFormat::Png;
};

class ImageLimits {
 public:
  /// Longest side, in pixels (a texture wider than this cannot be drawn anyway).
  static constexpr uint32_t kMaxSide = 8192;
  /// Pixels of one picture: 16 M, 64 MB once decoded to RGBA.
  static constexpr uint64_t kMaxPixels = 4096ull * 4096ull;
  /// Bytes of an encoded picture file.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  /// The size a PNG or WebP header states; nothing for anything else or a header cut short.
  static std::optional<ImageSize> ReadSize(const uint8_t* data, size_t size);
  /// Empty when the encoded picture may be decoded (with the decoder of ReadSize's format only, never
  /// by SDL_image's own guess: "RIFF<svg" passes as WebP here and as SVG there); otherwise why not.
  static std::string Refusal(const uint8_t* data, size_t size);
};

}  // namespace engine
